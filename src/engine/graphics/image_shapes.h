#pragma once

#include "engine/core/math.h"

/// The ways in which an Image covers its rectangle with more than one quad.
namespace vidovaro {

class Painter;
class Sprite;

/// `wanted`, or less if the sprite's borders would not fit into `size` at that scale.
float FittingBorderScale(const Sprite& sprite, Vec2 size, float wanted);

/// Nine slices. Borders that do not fit lose their inner parts, so a short meter keeps the curve of its ends.
void DrawSlices(Painter& painter, const Rect& rect, const Sprite& sprite, float borderScale, Color color);

/// Repeats the sprite; `offset` scrolls it, in tiles.
void DrawTiles(Painter& painter, const Rect& rect, const Sprite& sprite, Vec2 tileSize, Vec2 offset,
               Color color);

/// The sector of the painter's sprite from twelve o'clock through `turns`, clockwise when positive.
void DrawSector(Painter& painter, const Rect& rect, const Rect& uv, float turns, Color color);

}  // namespace vidovaro
