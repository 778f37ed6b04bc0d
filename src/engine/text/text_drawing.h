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
    /// False while its scale changes from frame to frame. It then borrows the glyphs of a nearby size, and
    /// does not keep to the pixel grid.
    bool steady = true;
};

/// Draws shadows, outlines, characters and inline sprites, in that order. `origin` is the bottom left of the
/// text's box.
void DrawText(Painter& painter, const TextLayout& layout, Vec2 origin, const TextLook& look);

}  // namespace vidovaro
