#pragma once

#include <span>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace vidovaro {

/// The square that an inline sprite is fitted into, in ems from the pen. It is centred on the capitals.
inline const Rect kInlineSpriteBox{{0.03f, -0.25f}, {1.23f, 0.95f}};
/// How far <b> spreads a glyph on every side, in ems.
inline constexpr float kBoldSpread = 0.02f;

struct PlacedCharacter {
    StyledCharacter style;
    Glyph glyph;
    /// On the baseline, from the bottom left of the text's box.
    Vec2 pen{0};
    /// Units to the em.
    float size = 0;
};

struct TextLayout {
    /// Without blanks.
    std::vector<PlacedCharacter> characters;
    /// Around the lines, from the bottom left of the box.
    Rect bounds;
    int lineCount = 0;
    /// Below 1 when the text was shrunk to fit.
    float scale = 1;
};

/// A side of `box` that is not above 0 sets no limit, and the text is aligned around it.
TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format, Vec2 box);

}  // namespace vidovaro
