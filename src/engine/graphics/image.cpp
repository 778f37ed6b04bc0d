/*
 * Picks how an image covers its rectangle and sets the painter up for it. Draw() turns away what
 * cannot be seen, then tries tiles, nine slices and one stretched picture, in that order:
 * scrolling or repeating overrides the other modes, and slices need borders and a fill that is not
 * radial.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/image_shapes.h"
#include "engine/graphics/painter.h"

namespace vidovaro {
namespace {

/// Where the whole picture lies when its shape is kept.
Rect Fitted(const Rect& rect, Vec2 naturalSize, ImageMode mode) {
    // For a square sprite of 100 in a rectangle of 200 by 100 the scales are 2 and 1: Cover takes
    // 2 and overflows to 200 by 200, PreserveAspect takes 1.
    const Vec2 scale = rect.Size() / naturalSize;
    const Vec2 half = naturalSize / 2.0f *
                      (mode == ImageMode::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(Rect rect, const Image& image) {
    if (image.fillMethod != FillMethod::Horizontal && image.fillMethod != FillMethod::Vertical) return rect;
    const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
    // A quarter filled at width 200 leaves 150 missing, cut from the right, or from the left when
    // reversed.
    const float missing = rect.Size()[axis] * (1 - Clamp01(image.fillAmount));
    if (image.fillReversed) {
        rect.min[axis] += missing;
    } else {
        rect.max[axis] -= missing;
    }
    return rect;
}

void DrawStretched(Painter& painter, const Rect& rect, const Image& image) {
    const Sprite& sprite = image.DisplayedSprite();
    const bool keepsShape =
        sprite && (image.mode == ImageMode::PreserveAspect || image.mode == ImageMode::Cover);
    const Rect picture = keepsShape ? Fitted(rect, sprite.Size(), image.mode) : rect;
    const Rect shown = FilledPart(picture.Intersection(rect), image);
    // Measured against the uncropped picture, so cropping and filling cut it instead of squeezing
    // it.
    const Rect uv{(shown.min - picture.min) / picture.Size(), (shown.max - picture.min) / picture.Size()};

    painter.UseSprite(sprite, picture.Size());
    if (image.fillMethod == FillMethod::Radial && image.fillAmount < 1) {
        DrawSector(painter, shown, uv, image.fillReversed ? -image.fillAmount : image.fillAmount,
                   image.color);
    } else {
        painter.Quad(shown, image.color, uv);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (DisplayedSprite()) Owner().SetSize(DisplayedSprite().Size());
}

void Image::Draw(Painter& painter, const Rect& rect) {
    // The negated comparison also turns away a NaN amount.
    if (rect.IsEmpty() || !painter.Shows(rect) || (fillMethod != FillMethod::None && !(fillAmount > 0)))
        return;
    painter.SetAdditive(additive);
    painter.SetNearestSampling(nearestSampling);

    const Sprite& shown = DisplayedSprite();
    if (shown && (mode == ImageMode::Tiled || uvOffset != Vec2{0} || uvTiling != Vec2{1})) {
        const Vec2 tileSize =
            (mode == ImageMode::Tiled ? shown.Size() * borderScale : rect.Size()) / uvTiling;
        DrawTiles(painter, rect, shown, tileSize, uvOffset, color);
    } else if (shown && mode == ImageMode::Sliced && shown.Border() != Margins{} &&
               fillMethod != FillMethod::Radial) {
        // The scale comes from the unfilled rectangle, so the borders do not shrink as the fill
        // drops.
        DrawSlices(painter, FilledPart(rect, *this), shown,
                   FittingBorderScale(shown, rect.Size(), borderScale), color);
    } else {
        DrawStretched(painter, rect, *this);
    }
}

}  // namespace vidovaro
