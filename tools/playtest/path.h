#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace vidovaro::playtest {

inline std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

/// A name without a number stands for any sibling of that name; the first is written without its "[1]".
inline bool NameMatches(std::string_view wanted, std::string_view name) {
    if (wanted.ends_with("[1]")) return wanted.substr(0, wanted.size() - 3) == name;
    return name == wanted || (name.ends_with(']') && name.substr(0, name.rfind('[')) == wanted);
}

/// Whether `wanted` is `fullPath` with none or some of the names before the last left out.
inline bool PathMatches(std::string_view wanted, std::string_view fullPath) {
    std::vector<std::string_view> remaining = SplitPath(wanted);
    const std::vector<std::string_view> names = SplitPath(fullPath);
    if (!NameMatches(remaining.back(), names.back())) return false;
    for (auto name = names.rbegin(); name != names.rend() && !remaining.empty(); ++name) {
        if (NameMatches(remaining.back(), *name)) remaining.pop_back();
    }
    return remaining.empty();
}

}  // namespace vidovaro::playtest
