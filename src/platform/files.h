#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vidovaro::platform {

/// True for a regular file.
bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);
/// Creates missing folders. Even after a crash the file holds either its old content or all of `bytes`.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);
/// True when there was a file and it is gone.
bool RemoveFile(const std::string& path);

}  // namespace vidovaro::platform
