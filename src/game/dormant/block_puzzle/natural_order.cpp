#include "game/dormant/block_puzzle/natural_order.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <utility>

namespace vidovaro::AlphanumComparatorFast {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool StartsWithDigit(std::string_view text) {
    return kDigits.find(text.front()) != std::string_view::npos;
}

/// Cuts the leading run of digits, or of other characters, off a text that is not empty.
std::string_view TakeRun(std::string_view& text) {
    const auto run =
        text.substr(0, StartsWithDigit(text) ? text.find_first_not_of(kDigits) : text.find_first_of(kDigits));
    text.remove_prefix(run.size());
    return run;
}

/// Sorts as the number's value does: by the count of its significant digits, then by those digits.
std::pair<std::size_t, std::string_view> Magnitude(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return {digits.size(), digits};
}

/// Alphabetically; where only the case differs, the small letter comes first.
std::strong_ordering CompareWords(std::string_view a, std::string_view b) {
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) <=> std::tolower(y); });
    return std::is_neq(order) ? order : b <=> a;
}

}  // namespace

int Compare(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b) return 0;
    const auto lengthDifference = static_cast<int>(std::ssize(*a) - std::ssize(*b));
    while (!a->empty() && !b->empty()) {
        const std::string_view x = TakeRun(*a);
        const std::string_view y = TakeRun(*b);
        const auto order =
            StartsWithDigit(x) && StartsWithDigit(y) ? Magnitude(x) <=> Magnitude(y) : CompareWords(x, y);
        if (std::is_neq(order)) return std::is_lt(order) ? -1 : 1;
    }
    return lengthDifference;
}

}  // namespace vidovaro::AlphanumComparatorFast
