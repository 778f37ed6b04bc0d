#pragma once

#include "engine/text/text_style.h"

namespace vidovaro {

namespace platform {
class FontFace;
}

/// A character in the face that draws it. Lengths are in ems.
struct Glyph {
    /// Null when there is nothing to draw.
    platform::FontFace* face = nullptr;
    char32_t character = 0;
    float advance = 0;
};

/// Font files are opened when first needed, and one that is not installed is reported once.
namespace Fonts {

/// A character that no face has gives the replacement character.
Glyph Find(Font font, char32_t character);
float Kerning(const Glyph& left, const Glyph& right);

}  // namespace Fonts
}  // namespace vidovaro
