/*
 * Runs a program on one end of a socket pair, which serves as both its input and its output, and
 * exchanges lines with it over the other end. m_replies owns that other end for both directions.
 * Finish therefore shuts down just the sending half, and replies already sent can still be read.
 */
#include "process/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace vidovaro {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& errorPath) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket");
    m_replies.reset(fdopen(ends[0], "r"));

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    if (!errorPath.empty()) {
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorPath.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
    }
    const int error = posix_spawn(&m_id, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While this process held a copy of the program's end, ReadLine would wait forever after the
    // program ended instead of seeing the end of its output.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    // A program that has ended shows as a missing reply.
    send(fileno(m_replies.get()), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int character = 0; (character = std::fgetc(m_replies.get())) != EOF;) {
        if (character == '\n') return line;
        line += static_cast<char>(character);
    }
    // Text after the last newline is dropped, so a reply cut off halfway is not taken for a whole
    // one.
    return std::nullopt;
}

int ChildProcess::Finish() {
    constexpr int kSignalBase = 128;
    shutdown(fileno(m_replies.get()), SHUT_WR);
    // Clearing the id keeps a second Finish, or the destructor's Kill, from using an id the system
    // may have given away. The kept status still answers: signal 9 gives 137.
    if (m_id != 0) waitpid(std::exchange(m_id, 0), &m_status, 0);
    return WIFSIGNALED(m_status) ? kSignalBase + WTERMSIG(m_status) : WEXITSTATUS(m_status);
}

void ChildProcess::Kill() {
    if (m_id != 0) kill(m_id, SIGKILL);
    Finish();
}

}  // namespace vidovaro
