#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace vidovaro::test {

/// What a child process meets that the test process would not.
struct Confinement {
    /// Folders that the child sees on a read-only file system, which refuses even root. An empty list leaves
    /// the file systems as they are.
    std::vector<std::string> readOnlyFolders;
    /// Root writes whatever the permission bits say, so a child of root runs as "nobody", to which they
    /// apply.
    bool dropRoot = true;
};

/// How the child ended.
struct ChildOutcome {
    /// Why the child could not be confined as asked, in which case nothing else ran; empty when it was.
    std::string notConfined;
    /// Its exit status, or 128 plus the signal that ended it.
    int exitCode = 0;
    /// What it wrote to its standard error.
    std::string errors;
};

/// The user that a confined child runs as: "nobody" where the tests run as root, else the user that runs
/// them.
uid_t ChildUser();
gid_t ChildGroup();

/// Makes the child's user the owner of the file or folder, as of one that the user made.
void GiveToChild(const std::string& path);

/// Runs `body` in a child process, confined, and exits with what it answers.
ChildOutcome RunConfined(const Confinement& confinement, const std::function<int()>& body);

/// A file as a test compares it.
struct FileState {
    std::string bytes;
    std::filesystem::perms mode{};

    bool operator==(const FileState&) const = default;
};

void PrintTo(const FileState& file, std::ostream* out);

/// The files of the folder, by name.
std::map<std::string, FileState> FolderContents(const std::string& folder);

}  // namespace vidovaro::test
