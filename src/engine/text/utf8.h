#pragma once

#include <string>
#include <string_view>

namespace vidovaro {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty. A byte that starts no valid character
/// is removed alone, and gives the replacement character.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace vidovaro
