#pragma once

#include <optional>
#include <string_view>

/// Orders texts as people do: "Level9" before "Level10", "apple" before "Banana".
namespace vidovaro::AlphanumComparatorFast {

/// Negative when `a` comes first, positive when `b` does. A missing text equals any other. Numbers may be
/// of any length.
int Compare(std::optional<std::string_view> a, std::optional<std::string_view> b);

}  // namespace vidovaro::AlphanumComparatorFast
