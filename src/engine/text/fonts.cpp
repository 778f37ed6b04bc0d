/*
 * Picks for a character the first face that has it, in the order given by FilesOf. Opened faces,
 * found glyphs and kerning pairs are kept in maps filled on first request. The face pointers in a
 * Glyph stay valid because entries of the face map are not removed.
 */
#include "engine/text/fonts.h"

#include <map>
#include <tuple>

#include "engine/text/utf8.h"
#include "platform/graphics/font_face.h"
#include "platform/log.h"

namespace vidovaro::Fonts {
namespace {

using platform::FontFace;

constexpr float kBlankAdvance = 0.3f;
constexpr const char* kSymbolFiles[] = {"NotoSansSymbols-Bold.ttf", "NotoSansSymbols2-Regular.ttf"};

std::array<const char*, 4> FilesOf(Font font) {
    const char* noto = font == Font::Rounded ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
    const char* quicksand = font == Font::Rounded ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf";
    if (font == Font::Plain) return {noto, quicksand, kSymbolFiles[0], kSymbolFiles[1]};
    return {quicksand, noto, kSymbolFiles[0], kSymbolFiles[1]};
}

FontFace* FaceOf(const std::string& file) {
    static std::map<std::string, std::unique_ptr<FontFace>> faces;
    // A file that fails to open stays in the map as null, so it is neither tried nor reported
    // again.
    const auto [entry, isNew] = faces.try_emplace(file);
    if (isNew) entry->second = FontFace::Open(file);
    if (isNew && !entry->second) platform::ReportError("missing font: " + file);
    return entry->second.get();
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return within(0, 0x1F) || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0xFE00, 0xFE0F) ||
           character == 0xFEFF;
}

Glyph Look(Font font, char32_t character) {
    // Tested before IsInvisible, whose first range includes the tab at 0x09 and would leave it
    // without width.
    if (character == U'\t') return Look(font, U' ');
    if (IsInvisible(character)) return {};
    for (const char* file : FilesOf(font)) {
        FontFace* face = FaceOf(file);
        if (face && face->Has(character)) return {face, character, face->Advance(character)};
    }
    // Ends the fallback: a character that no face has is looked up again as the replacement
    // character, and if that is missing too, the result is a blank 0.3 em wide.
    if (character == kReplacementCharacter) return {.advance = kBlankAdvance};
    return Look(font, kReplacementCharacter);
}

}  // namespace

Glyph Find(Font font, char32_t character) {
    static std::map<std::pair<Font, char32_t>, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace({font, character});
    if (isNew) entry->second = Look(font, character);
    return entry->second;
}

float Kerning(const Glyph& left, const Glyph& right) {
    // A Quicksand letter beside one that fell back to Noto Sans gets 0, as does an invisible
    // character, whose face is null.
    if (!left.face || left.face != right.face) return 0;
    static std::map<std::tuple<FontFace*, char32_t, char32_t>, float> pairs;
    const auto [entry, isNew] = pairs.try_emplace({left.face, left.character, right.character});
    if (isNew) entry->second = left.face->Kerning(left.character, right.character);
    return entry->second;
}

}  // namespace vidovaro::Fonts
