#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vidovaro {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

bool IsBlank(std::string_view text);

/// A decimal number that is all of `text`, but for a sign and surrounding white space.
std::optional<int> ParseWholeNumber(std::string_view text);
/// The same with a fraction or an exponent. Infinities and NaN are not numbers.
std::optional<double> ParseFiniteNumber(std::string_view text);

/// "True" or "False".
const char* BoolText(bool value);

}  // namespace vidovaro
