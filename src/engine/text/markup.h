#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// Rich text is UTF-8 with these tags, of which the first three nest:
///
///   <color=#rgb>, #rgba, #rrggbb, #rrggbbaa or a name such as red ... </color>
///   <size=150%> of the text's own font size, or <size=40> units   ... </size>
///   <b> ... </b>
///   <sprite=2>   an inline sprite        <br>   a line break        <lt>   the sign "<"
///
/// Anything else in angle brackets is shown as it stands. A closing tag with nothing to close is dropped, and
/// bytes that are not UTF-8 become U+FFFD.
namespace vidovaro {

/// A font size as a tag gives it.
struct TextSize {
    float value = 1;
    /// A factor of the text's own font size, rather than units.
    bool relative = true;

    float Resolve(float fontSize) const { return relative ? value * fontSize : value; }
    bool operator==(const TextSize&) const = default;
};

/// A character or an inline sprite, with the style in force.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
    TextSize size;
    bool bold = false;
};

std::vector<StyledCharacter> ParseMarkup(std::string_view markup);
/// Takes every character literally.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// The characters alone, as valid UTF-8, without tags and sprites.
std::string StripMarkup(std::string_view markup);
/// Markup that shows `text` literally, for names that the player has typed.
std::string EscapeMarkup(std::string_view text);

}  // namespace vidovaro
