#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace vidovaro {

enum class ImageMode {
    /// Stretches the sprite between its borders; one without borders is simply stretched. In too small a
    /// rectangle all borders shrink alike, so round corners stay round.
    Sliced,
    /// Stretches the whole sprite.
    Simple,
    /// As large as fits inside the rectangle, centred.
    PreserveAspect,
    /// As small as covers the rectangle, centred and cropped.
    Cover,
    /// Repeats the sprite at its natural size, from the bottom left.
    Tiled
};

enum class FillMethod {
    None,
    /// From the left. A sprite with borders keeps both its end caps.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from twelve o'clock.
    Radial
};

/// Shows a sprite tinted by `color`, or without a sprite a rectangle of that colour.
class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    ImageMode mode = ImageMode::Sliced;
    /// The size at which borders and tiles are drawn, relative to their natural size.
    float borderScale = 1;
    /// Adds its light to what lies behind.
    bool additive = false;
    /// Samples the nearest texel however the picture is turned or scaled, which is cheaper to draw and
    /// unseen on what moves fast, such as a swarm of flying icons.
    bool nearestSampling = false;

    FillMethod fillMethod = FillMethod::None;
    /// The share shown, from 0 to 1, when there is a fill method.
    float fillAmount = 1;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    /// Scrolls the picture, which wraps around; 1 is its whole width or height. Borders and fills are
    /// ignored while the picture is scrolled or repeated.
    Vec2 uvOffset{0};
    /// How often the picture repeats across the rectangle.
    Vec2 uvTiling{1};

    const Sprite& DisplayedSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Gives the node the displayed sprite's natural size.
    void SetNativeSize();

    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace vidovaro
