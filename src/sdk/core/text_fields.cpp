/*
 * Splits text into views without copying it, and trims white space before testing for blanks or
 * parsing numbers.
 */
#include "sdk/core/text_fields.h"

#include "engine/core/parse_number.h"

namespace vidovaro {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text needs its own exit, as substr would throw on npos. For " 12 " first is 1 and the
    // last kept index 2, so the length is 2 - 1 + 1 = 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

// "a,,b" gives "a", "" and "b". Empty text gives one empty field, so the result is never empty.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    return ParseSignedNumber<int>(Trimmed(text));
}

std::optional<double> ParseFiniteNumber(std::string_view text) {
    return ParseSignedNumber<double>(Trimmed(text));
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace vidovaro
