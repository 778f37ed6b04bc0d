#pragma once

#include "engine/core/math.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// A picture in the renderer, and what is known of its transparency, in texture coordinates from the
/// bottom left. The default one is plain colour.
struct Raster {
    platform::TextureId texture = platform::TextureId::None;
    /// Everything outside is transparent, and need not be drawn.
    Rect content{{0, 0}, {1, 1}};
    /// Everything inside is opaque, and can be drawn without blending.
    Rect opaque{{0, 0}, {1, 1}};
    /// The texture's size in pixels, where the picture is the whole of it; else zero.
    Vec2 pixels{0};
};

/// Multiplies each pixel's colour by its alpha, so that filtering leaves no dark fringes.
void Premultiply(platform::Bitmap& bitmap);

/// Finds the content, a large opaque rectangle and the size of a picture. The texture is left unset.
Raster MeasureTransparency(const platform::Bitmap& bitmap);

}  // namespace vidovaro
