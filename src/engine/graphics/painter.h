#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/raster.h"
#include "engine/graphics/sprite.h"

namespace vidovaro {

class DrawList;
enum class SamplingNeed : std::uint8_t;
class GlyphAtlas;
class SpriteCache;

/// What a graphic draws with. Each graphic starts in its node's own space, with plain colour and normal
/// blending; group alpha and clipping are applied for it. Shapes of one sprite in a row make one batch.
class Painter {
public:
    /// In texture coordinates, (0, 0) is the bottom left of the picture and (1, 1) the top right.
    static inline const Rect kWholePicture{{0, 0}, {1, 1}};

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    enum class Purpose {
        Draw,
        /// Nothing is drawn: the sprites and glyphs that would be are prepared on other threads.
        Prepare,
        /// The same for glyphs alone: for parts that may never show, whose pictures would be kept for
        /// nothing.
        PrepareGlyphs,
    };

    /// `worldToWindow` ends in window pixels from the top left.
    Painter(DrawList& list, SpriteCache& sprites, GlyphAtlas& glyphs, const Affine& worldToWindow,
            Purpose purpose = Purpose::Draw);

    /// Starts a graphic. `clip` is in world units.
    void Begin(const Affine& localToWorld, float alpha, const Rect& clip);

    const Affine& LocalToWorld() const { return m_localToWorld; }
    /// Positions from here on are in this space; the default one is the world.
    void SetLocalToWorld(const Affine& localToWorld = {});
    void SetAdditive(bool additive) { m_additive = additive; }
    /// Samples the nearest texel even where the picture is turned or scaled: cheaper, and unseen on what
    /// moves fast. Where each texel covers one pixel that is done anyway.
    void SetNearestSampling(bool nearest) { m_nearest = nearest; }

    /// Shapes from here on show `sprite`, or plain colour for a null one. `size` is how large the whole
    /// picture is drawn, and chooses the resolution: call it once for a run of particles, with the largest.
    void UseSprite(const Sprite& sprite, Vec2 size);
    void UseRaster(const Raster& raster);

    void Quad(const Rect& rect, Color color, const Rect& uv = kWholePicture);
    /// The whole picture, turned counter-clockwise about its centre.
    void RotatedQuad(Vec2 center, Vec2 size, float degrees, Color color);
    void Triangle(const std::array<Corner, 3>& corners, Color color);

    /// False when nothing drawn in `rect` could be seen.
    bool Shows(const Rect& rect) const;
    /// Window pixels for each world unit, and for each unit of the current space.
    float ScreenScale() const { return m_worldToWindow.xAxis.x; }
    Vec2 PixelScale() const;
    /// The nearest point on the pixel grid, if the current space is upright; else `point` itself.
    Vec2 SnapToPixel(Vec2 point) const;
    GlyphAtlas& Glyphs() const { return m_glyphs; }
    bool IsPreparing() const { return m_purpose != Purpose::Draw; }

private:
    const Raster& CurrentRaster();
    void SplitQuad(const Rect& rect, const Rect& uv, platform::Rgba color);
    void AddQuad(const Affine& toWindow, const Rect& rect, const Rect& uv, platform::Rgba color, bool opaque);
    SamplingNeed SamplingFor(const Affine& toWindow, const Rect& rect, const Rect& uv) const;
    platform::Rgba VertexColor(Color color) const;

    DrawList& m_list;
    SpriteCache& m_sprites;
    GlyphAtlas& m_glyphs;
    Affine m_worldToWindow;
    Purpose m_purpose;

    Affine m_localToWorld;
    Affine m_toWindow;
    float m_alpha = 1;
    Rect m_windowClip;
    bool m_additive = false;
    bool m_nearest = false;
    Sprite m_sprite;
    Vec2 m_spriteSize{0};
    /// Fetched for the first shape that can be seen, so that hidden sprites are never rasterised.
    std::optional<Raster> m_raster;
};

}  // namespace vidovaro
