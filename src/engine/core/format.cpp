/*
 * Fills numbered places in a text and styles the numbers put there. FormatList walks the pattern
 * and gives what stands between braces to FillPlace, which picks the argument and has Render turn
 * it into text. A decimal style is parsed into a NumberStyle, and Restyle then rounds, pads and
 * groups the written digits instead of calculating with the number. A failure at any step comes
 * back as an empty optional, and FormatList then copies the place as it was written.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/parse_number.h"

namespace vidovaro {
namespace {

// Bounds both the digits a style may ask for and the length of a picture, so a pattern cannot
// demand huge padding. A larger count makes the place malformed, except after X, where the width
// falls back to 1.
constexpr int kMostDigits = 20;

// The picture "#,##0.0#" gives one whole digit, one to two decimals and grouping. Restyle relies
// on leastDecimals not exceeding mostDecimals.
struct NumberStyle {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<int> ParseCount(std::string_view digits, int limit) {
    const auto count = ParseNumber<int>(digits);
    // An empty optional compares as less than any number, so digits that do not parse fail the
    // first test.
    return count >= 0 && count <= limit ? count : std::nullopt;
}

std::optional<NumberStyle> ParsePicture(std::string_view picture) {
    if (picture.size() > kMostDigits || picture.find_first_not_of("0#,.") != std::string_view::npos)
        return {};
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point `whole` is the entire picture; the min then keeps the start at the end of
    // the text, where substr gives an empty view instead of throwing.
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return NumberStyle{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                       .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                       .mostDecimals = static_cast<int>(decimals.size()),
                       .grouped = whole.find(',') != std::string_view::npos};
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // The style must not be empty; Render deals with that case before it calls this.
    const char letter = Upper(style.front());
    if (letter != 'N' && letter != 'F' && letter != 'D') return ParsePicture(style);

    // A bare N or F means two decimals, a bare D one digit.
    const auto count = style.size() == 1 ? (letter == 'D' ? 1 : 2) : ParseCount(style.substr(1), kMostDigits);
    if (!count) return {};
    if (letter == 'D') return NumberStyle{.wholeDigits = *count};
    return NumberStyle{.leastDecimals = *count, .mostDecimals = *count, .grouped = letter == 'N'};
}

/// The shortest decimal form that reads back as the number, without an exponent.
template <class Number>
std::string PlainDigits(Number number) {
    // Whole numbers never pass through a floating type here, so all digits of a 64-bit value
    // survive. A float is likewise not widened: 0.1f gives 0.1, not 0.10000000149011612.
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        // Without an exponent the largest double takes 309 digits and the tiniest ones about 326
        // characters, so the buffer holds either.
        std::array<char, 400> buffer{};
        return {buffer.data(),
                std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
    }
}

// Adds one in the last place and carries leftwards: "129" becomes "130", and "99" becomes "100",
// one digit longer.
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// Rounds on the decimal digits, so that 1.005f, which is stored a little lower, still gives 1.01.
std::string Restyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    const auto kept = static_cast<std::size_t>(style.mostDecimals);
    const std::size_t point = std::min(plain.find('.'), plain.size());

    // The point is taken out so that a carry can run from the decimals into the whole part. For
    // 1.005 with two decimals the digits are "1005"; the fourth is a 5, so "100" is kept and
    // becomes "101", which is cut into 1 and 01.
    std::string digits =
        std::string(plain.substr(0, point)).append(plain.substr(std::min(point + 1, plain.size())));
    const bool roundsUp = digits.size() > point + kept && digits[point + kept] >= '5';
    // Cuts surplus digits or pads with zeros: 2 with two decimals becomes "200".
    digits.resize(point + kept, '0');
    if (roundsUp) AddOne(digits);

    // Cut from the end, not at `point`, because AddOne may have added a digit: 9.99 with one
    // decimal becomes "100", hence 10.0.
    std::string whole = fmt::format("{:0>{}}", digits.substr(0, digits.size() - kept), style.wholeDigits);
    // Working from right to left keeps the remaining positions valid: 1234567 gets a comma at 4,
    // then at 1.
    for (auto i = std::ssize(whole) - 3; style.grouped && i > 0; i -= 3) whole.insert(whole.begin() + i, ',');
    std::string decimals = digits.substr(digits.size() - kept);
    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();

    // Keeps a number that rounds to nothing from showing a sign: -0.004 with two decimals is 0.00.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::optional<std::string> Render(std::string_view text, std::string_view /*style*/) {
    return std::string(text);
}

template <class Number>
std::optional<std::string> Render(Number number, std::string_view style) {
    // Infinity and NaN have no digits to round, so they skip the styles.
    if (style.empty() || !std::isfinite(number)) return PlainDigits(number);
    if (Upper(style.front()) == 'X') {
        const int width = ParseCount(style.substr(1), kMostDigits).value_or(1);
        // Hex covers 32 bits: a negative number gives 0 and a larger one ffffffff. The case of the
        // letter X decides the case of the digits.
        const std::string hex =
            fmt::format("{:0{}x}", Saturate<std::uint32_t>(static_cast<double>(number)), width);
        return style.front() == 'X' ? ToUpper(hex) : hex;
    }
    const auto parsed = ParseStyle(style);
    if (!parsed) return {};
    return Restyle(PlainDigits(number), *parsed);
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = std::min(place.find(':'), place.size());
    // The highest valid index is the limit, so with no arguments it is -1 and every place is
    // refused.
    const auto index = ParseCount(place.substr(0, colon), static_cast<int>(arguments.size()) - 1);
    if (!index) return {};
    const std::string_view style = place.substr(std::min(colon + 1, place.size()));
    return std::visit([style](auto value) { return Render(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled = close == std::string_view::npos
                                ? std::nullopt
                                : FillPlace(pattern.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            // "{{0}}" comes here because its place reads "{0", which is no index. Each doubled
            // brace is written once and skipped as a pair, giving "{0}". At least one character
            // goes each time, so the loop ends.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Upper, Upper);
}

}  // namespace vidovaro
