#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vidovaro {

/// The finite number that is the whole of `text`, in any locale. `options` are those of std::from_chars.
template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, options...);
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number)
                                                                        : std::nullopt;
}

/// The same, but the number may also begin with a plus sign.
template <class Number>
std::optional<Number> ParseSignedNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<Number>(text);
}

}  // namespace vidovaro
