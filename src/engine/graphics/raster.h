#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// A strip of a picture, the full width of it, that lies in a texture of its own.
struct RasterBand {
    platform::TextureId texture = platform::TextureId::None;
    /// The part of the picture that it shows, in the picture's texture coordinates from the bottom.
    float bottom = 0;
    float top = 1;
    /// Maps those coordinates to the band's own texture: scale * v + offset.
    float scale = 1;
    float offset = 0;
};

/// A picture in the renderer, and what is known of its transparency, in texture coordinates from the
/// bottom left. The default one is plain colour.
struct Raster {
    /// None where the picture lies in bands.
    platform::TextureId texture = platform::TextureId::None;
    /// From the bottom up, for a picture too large for one texture; null otherwise.
    std::shared_ptr<const std::vector<RasterBand>> bands;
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
