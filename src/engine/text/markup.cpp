/*
 * Turns tagged text into a flat list of characters, each carrying the style in force where it
 * stands. The parser walks a view from the front and cuts off either a whole tag, which changes
 * the open styles or adds a character, or else one plain character. Stripping runs the same parse,
 * so both agree on what counts as a tag.
 */
#include "engine/text/markup.h"

#include "engine/core/parse_number.h"
#include "engine/text/utf8.h"

namespace vidovaro {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSizeValue = 2000;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {{"black", 0x000000}, {"blue", 0x0000FF},   {"green", 0x00FF00},
                                       {"grey", 0x808080},  {"orange", 0xFF8000}, {"purple", 0xA020F0},
                                       {"red", 0xFF0000},   {"white", 0xFFFFFF},  {"yellow", 0xFFEB04}};

// Up to four digits are doubled, and six get an opaque alpha: "f80" becomes "ff8800", then
// "ff8800FF". Lengths that do not end up as eight digits give nothing.
std::optional<Color> ParseHexColor(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";
    const auto rgba = full.size() == 8 ? ParseNumber<std::uint32_t>(full, 16) : std::nullopt;
    if (!rgba) return std::nullopt;
    return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return ParseHexColor(value.substr(1));
    const auto* named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    return named == std::end(kNamedColors) ? std::nullopt : std::optional(Color::Hex(named->rgb));
}

std::optional<TextSize> ParseSize(std::string_view value) {
    const bool relative = value.ends_with('%');
    const auto number =
        ParseNumber<float>(value.substr(0, value.size() - relative), std::chars_format::fixed);
    // The limit applies to the number as written, so a percentage may reach 2000%, a factor of 20.
    // Put this way round, the test also turns away NaN.
    if (!number || !(*number > 0 && *number <= kLargestSizeValue)) return std::nullopt;
    return TextSize{relative ? *number / 100 : *number, relative};
}

// An unreadable value leaves the stack alone and returns false, so the tag shows as text.
template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

class MarkupParser {
public:
    std::vector<StyledCharacter> Parse(std::string_view markup) && {
        while (!markup.empty()) {
            if (!TakeTag(markup)) Add(TakeCharacter(markup));
        }
        return std::move(m_characters);
    }

private:
    bool TakeTag(std::string_view& markup) {
        if (markup.front() != '<') return false;
        // The limit counts both brackets, and keeps a lone "<" from searching the whole rest of
        // the text.
        const auto end = markup.substr(0, kLongestTag).find('>');
        // On failure the view is unchanged, so only the "<" is taken as a character and parsing
        // resumes right behind it: "<<b>" shows one "<" and then opens bold.
        if (end == std::string_view::npos || !ApplyTag(markup.substr(1, end - 1))) return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        // Without a "=", npos + 1 wraps to 0 and the value is the whole tag, which the tags below
        // then ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(m_colors, ParseColor(value));
        if (tag.starts_with("size=")) return Open(m_sizes, ParseSize(value));
        if (tag.starts_with("sprite=")) return AddSprite(ParseNumber<int>(value));
        if (tag == "/color") return Close(m_colors);
        if (tag == "/size") return Close(m_sizes);
        if (tag == "b" || tag == "/b") {
            // Held at zero, so that a stray closing tag does not cancel a later <b>.
            m_boldDepth = std::max(0, m_boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag != "br" && tag != "lt") return false;
        Add(tag == "br" ? U'\n' : U'<');
        return true;
    }

    bool AddSprite(std::optional<int> index) {
        // There is no upper bound here, since the sprite set is known only when drawing, which
        // skips an index beyond it.
        if (!index || *index < 0) return false;
        Add(0).sprite = index;
        return true;
    }

    StyledCharacter& Add(char32_t character) {
        StyledCharacter& added = m_characters.emplace_back();
        added.character = character;
        if (!m_colors.empty()) added.color = m_colors.back();
        // Only the innermost size counts: 50% inside 200% is half the text's own size, not the
        // same size.
        if (!m_sizes.empty()) added.size = m_sizes.back();
        added.bold = m_boldDepth > 0;
        return added;
    }

    std::vector<StyledCharacter> m_characters;
    std::vector<Color> m_colors;
    std::vector<TextSize> m_sizes;
    int m_boldDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view markup) {
    return MarkupParser().Parse(markup);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.emplace_back().character = TakeCharacter(text);
    return characters;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    for (const StyledCharacter& each : ParseMarkup(markup)) {
        if (!each.sprite) AppendCharacter(text, each.character);
    }
    return text;
}

// Only "<" can start a tag, so "<b>" becomes "<lt>b>". Going byte by byte is enough, as no byte of
// a longer UTF-8 character equals "<".
std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    for (const char byte : text) {
        markup += byte;
        if (byte == '<') markup += "lt>";
    }
    return markup;
}

}  // namespace vidovaro
