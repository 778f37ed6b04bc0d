/*
 * Parses arbitrary markup, lays it out in one of four boxes and checks that the numbers which come
 * out can be drawn. A second check strips the markup, escapes the result and strips it again,
 * which must change nothing.
 */
#include <array>
#include <cmath>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzzer.h"

namespace vidovaro::fuzz {
namespace {

constexpr std::array kBoxes{Vec2{0, 0}, Vec2{1, 1}, Vec2{200, 60}, Vec2{1000, 400}};
constexpr int kAlignments = 9;

// The fields share bits. With 42, which is 32 + 8 + 2, the font is Rounded, the alignment 42 % 9 =
// 6, and the text wraps and is bold but does not shrink; Fuzz takes box 42 % 4 = 2, the one of 200
// by 60.
TextFormat FormatFrom(unsigned bits) {
    return {.font = bits & 4 ? Font::Plain : Font::Rounded,
            .alignment = static_cast<TextAlign>(bits % kAlignments),
            .wrap = (bits & 8) != 0,
            .shrinkToFit = (bits & 16) != 0,
            .bold = (bits & 32) != 0};
}

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

/// The first byte chooses the format and the box, and the rest is markup.
void Fuzz(std::string_view input) {
    if (input.empty()) return;
    const unsigned bits = static_cast<unsigned char>(input.front());
    const std::string_view markup = input.substr(1);

    const TextLayout layout = LayOutText(ParseMarkup(markup), FormatFrom(bits), kBoxes[bits % kBoxes.size()]);
    // The scale may shrink a text but never enlarge it. A NaN fails here too, since it compares
    // false.
    Require(IsFinite(layout.bounds.Size()) && layout.scale > 0 && layout.scale <= 1, "a text has a size");
    for (const PlacedCharacter& placed : layout.characters) {
        Require(IsFinite(placed.pen) && std::isfinite(placed.size) && placed.size >= 0,
                "a character has a place");
    }

    const std::string plain = StripMarkup(markup);
    Require(StripMarkup(EscapeMarkup(plain)) == plain, "escaped text is shown literally");
}

}  // namespace vidovaro::fuzz
