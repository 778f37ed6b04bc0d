#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace vidovaro {

/// A character that a font lacks is taken from Noto Sans.
enum class Font {
    /// Quicksand Bold.
    Rounded,
    /// Quicksand Medium.
    RoundedLight,
    /// Noto Sans.
    Plain
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What <sprite=N> picks from.
using SpriteSet = std::vector<Sprite>;

/// What decides where the characters of a text go.
struct TextFormat {
    Font font = Font::Rounded;
    /// In canvas units. With `shrinkToFit`, the largest size.
    float fontSize = 40;
    TextAlign alignment = TextAlign::Center;
    /// Breaks lines at the rectangle's width.
    bool wrap = true;
    /// Lowers the size, down to `minFontSize`, until the text fits its rectangle with no word broken.
    bool shrinkToFit = false;
    float minFontSize = 12;
    /// A factor of the normal distance between lines.
    float lineSpacing = 1;
    /// When false, tags are shown as they stand.
    bool richText = true;
    /// As if the whole text stood in <b>.
    bool bold = false;

    bool operator==(const TextFormat&) const = default;
};

/// What is drawn behind the characters. Lengths are in canvas units, and shrink with the text.
struct TextDecoration {
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// There is no shadow at (0, 0); y points up.
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.35f};
};

}  // namespace vidovaro
