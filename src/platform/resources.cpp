/*
 * Resolves asset paths against a folder worked out once from the link to the running executable,
 * and lists assets by the reverse step, stripping that folder off again.
 */
#include "platform/resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace vidovaro::platform {
namespace {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace

std::string AssetPath(std::string_view path) {
    return AssetFolder() / path;
}

bool AssetExists(std::string_view path) {
    return FileExists(AssetPath(path));
}

std::optional<std::string> ReadAsset(std::string_view path) {
    auto bytes = ReadFile(AssetPath(path));
    if (!bytes) ReportError("missing asset: " + AssetPath(path));
    return bytes;
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // Given the error code, a folder that cannot be opened yields an empty list, not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder), error)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(AssetFolder()));
    }
    // Directories are walked in no specified order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace vidovaro::platform
