#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vidovaro {

/// One argument of Format: a whole number, a real number or a text.
struct FormatArgument {
    FormatArgument(std::integral auto whole) : value(static_cast<std::int64_t>(whole)) {}
    FormatArgument(float real) : value(real) {}
    FormatArgument(double real) : value(real) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the numbered places of a text: "{0}", or with a style after a colon:
///   n0, n2   grouped thousands and that many decimals    1,234.50
///   f2       that many decimals                          1234.50
///   0.00     a picture; # is a decimal shown if not 0    1234.50
///   D2, X2   at least that many decimal or hex digits    07, 0A
/// Halves round away from zero. "{{" and "}}" are braces. A place that is malformed or has no argument
/// stays as it is written, and arguments are never read as patterns.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// Changes ASCII letters only.
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace vidovaro
