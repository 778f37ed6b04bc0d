/*
 * Runs a function in a forked child that may see some folders as read-only and may have given up
 * root, then returns its exit code and standard error. The child confines itself first and reports
 * a failure through a separate pipe, so the parent can tell a failed confinement from a failed
 * body. The parent reads both pipes to their end before it waits for the child. Other helpers hand
 * files to the child's user and record a folder's contents for comparison.
 */
#include "support/confined_child.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace vidovaro::test {
namespace {

constexpr uid_t kNobody = 65534;

/// Reads until the other end is closed.
std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), count);
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

// A pipe may take only part of the text, so the rest is written in further rounds. After an error
// other than an interruption, the rest is dropped.
void WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        text.remove_prefix(count);
    }
}

// Uses a single write, because the kernel wants an id map in one piece. A short write counts as a
// failure.
bool WriteTo(const char* path, std::string_view text) {
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    return written;
}

/// In the child; answers why it failed, or nothing.
std::string Confine(const Confinement& confinement) {
    // Read before unshare, because in a new user namespace both ids show as the overflow id until
    // the maps are written.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (!confinement.readOnlyFolders.empty()) {
        // A user other than root may mount in a namespace of its own, as the root of it.
        if (unshare(CLONE_NEWNS | (user == 0 ? 0 : CLONE_NEWUSER)) != 0) {
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
        }
        // setgroups must be denied first, or the kernel refuses the group map to a user without
        // privileges. For user 1000 the map is "1000 1000 1": one id, the same inside and outside.
        if (user != 0 &&
            !(WriteTo("/proc/self/setgroups", "deny") &&
              WriteTo("/proc/self/uid_map", std::to_string(user) + ' ' + std::to_string(user) + " 1") &&
              WriteTo("/proc/self/gid_map", std::to_string(group) + ' ' + std::to_string(group) + " 1"))) {
            return std::string("cannot map the user into its namespace: ") + std::strerror(errno);
        }
        // What is mounted here stays in the child.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot keep the mounts private: ") + std::strerror(errno);
        }
        // The kernel ignores the read-only flag while it makes a bind mount, so each folder is
        // first mounted on itself and then remounted read-only.
        for (const std::string& folder : confinement.readOnlyFolders) {
            if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                return "cannot mount " + folder + " read-only: " + std::strerror(errno);
            }
        }
    }
    // Comes after the mounts, which need root. The user is changed last, because without root the
    // groups could no longer be set.
    if (confinement.dropRoot && user == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(ChildGroup()) != 0 || setuid(ChildUser()) != 0) {
            return std::string("cannot run as nobody: ") + std::strerror(errno);
        }
        if (setuid(0) == 0) return "root could be taken back";
    }
    return {};
}

}  // namespace

uid_t ChildUser() {
    return geteuid() == 0 ? kNobody : geteuid();
}

gid_t ChildGroup() {
    return geteuid() == 0 ? kNobody : getegid();
}

// Uses lchown, so for a symbolic link the link itself changes owner and not its target.
void GiveToChild(const std::string& path) {
    if (lchown(path.c_str(), ChildUser(), ChildGroup()) != 0) {
        throw std::runtime_error("cannot give " + path + " to the child's user: " + std::strerror(errno));
    }
}

ChildOutcome RunConfined(const Confinement& confinement, const std::function<int()>& body) {
    std::array<int, 2> errors{};
    std::array<int, 2> confined{};
    if (pipe2(errors.data(), O_CLOEXEC) != 0 || pipe2(confined.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the child");
    }
    // Text still buffered at the fork would otherwise be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(errors[0]);
        close(confined[0]);
        dup2(errors[1], STDERR_FILENO);
        const std::string why = Confine(confinement);
        WriteAll(confined[1], why);
        // Gives the parent the end of this pipe before the body starts.
        close(confined[1]);
        if (!why.empty()) _exit(EXIT_FAILURE);
        int code = EXIT_FAILURE;
        try {
            code = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the child threw: %s\n", error.what());
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors copied from the test process. It does not
        // flush stdio either, hence the call before it.
        _exit(code);
    }
    // ReadAll returns only when no write end is left open, so the parent must close its own copies
    // first.
    close(errors[1]);
    close(confined[1]);
    ChildOutcome outcome;
    outcome.notConfined = ReadAll(confined[0]);
    // Comes before waitpid, because a child that fills the pipe blocks until someone reads it and
    // would never exit.
    outcome.errors = ReadAll(errors[0]);
    close(confined[0]);
    close(errors[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A child killed by signal 11 gives 139, and one that returned 3 gives 3.
    outcome.exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return outcome;
}

void PrintTo(const FileState& file, std::ostream* out) {
    *out << "mode " << std::oct << static_cast<unsigned>(file.mode) << std::dec << ", " << file.bytes.size()
         << " bytes";
}

// Looks at the folder itself and not into its subfolders. For a symbolic link the mode is the
// link's own, while the bytes come from its target.
std::map<std::string, FileState> FolderContents(const std::string& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {.bytes{std::istreambuf_iterator<char>(in), {}},
                                          .mode = entry.symlink_status().permissions()};
    }
    return files;
}

}  // namespace vidovaro::test
