#pragma once

#include <span>

#include "engine/text/text_style.h"

namespace vidovaro {

class Painter;
struct TextLayout;

struct TextLook {
    Color color;
    TextDecoration decoration;
    std::span<const Sprite> sprites;
    /// False while its scale changes from frame to frame. It then keeps the glyphs of its size at rest, or
    /// of twice that while it is enlarged far, and does not keep to the pixel grid.
    bool steady = true;
    /// Window pixels for each unit of the text's space at rest: where it last stood still, or where it is
    /// shown when it is prepared. 0 when that is not known, for the world's scale.
    float restPixelsPerUnit = 0;
};

/// Draws shadows, outlines, characters and inline sprites, in that order. `origin` is the bottom left of the
/// text's box.
void DrawText(Painter& painter, const TextLayout& layout, Vec2 origin, const TextLook& look);

}  // namespace vidovaro
