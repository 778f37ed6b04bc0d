#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vidovaro::platform {

/// True for a regular file, or one that `WriteFileLater` is to write.
bool FileExists(const std::string& path);
/// What `WriteFileLater` was last given for the path, while it is not yet written; else the file's content.
std::optional<std::string> ReadFile(const std::string& path);
/// As above; when there is nothing, `error` says why (no such file, permission denied, a folder...).
std::optional<std::string> ReadFile(const std::string& path, std::error_code& error);
/// Creates missing folders, and syncs. Even after a crash the file holds either its old content or all of
/// `bytes`.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);
/// True when there was a file and it is gone.
bool RemoveFile(const std::string& path);

/// Writes the file as `WriteFileAtomically` does, on a thread of its own, so that the caller never waits for
/// the disk. A path given again before it is written is written once, with the latest bytes, so what waits
/// is bounded by the number of paths. The answer is whether those bytes, or later ones, reached the disk.
/// Quitting waits for what was given.
std::shared_future<bool> WriteFileLater(std::string path, std::string bytes);
/// Blocks until every file given so far is written, or has failed, or `maxSeconds` have passed; true in the
/// first two cases.
bool WaitForFileWrites(double maxSeconds);

/// Runs before every file is written, on the thread that writes it, to watch or stall the disk in a test.
/// An empty function removes it.
void SetFileWriteHook(std::function<void()> hook);

}  // namespace vidovaro::platform
