#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vidovaro {

/// Texts by name, in the order they go on the wire.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// A JSON object in pure ASCII, so its length in characters is its length in bytes. Bytes that are not
/// UTF-8 are written as U+FFFD.
std::string ToJsonText(const TextMap& members);

/// Nothing unless `json` is an object whose members are all texts.
std::optional<std::map<std::string, std::string>> ParseJsonTexts(std::string_view json);

}  // namespace vidovaro
