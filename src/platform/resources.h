#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's own files, in `assets/` beside the executable. Paths are relative to that folder and include
/// the extension: "art/icons/coin.svg".
namespace vidovaro::platform {

/// Where the asset lies on disk, whether or not it exists.
std::string AssetPath(std::string_view path);
bool AssetExists(std::string_view path);
/// The whole asset. One that cannot be read is named in an error report.
std::optional<std::string> ReadAsset(std::string_view path);
/// The paths of all assets beneath `folder`, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace vidovaro::platform
