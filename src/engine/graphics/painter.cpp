/*
 * Turns rectangles and triangles of the current sprite into vertices in window pixels and hands
 * them to a DrawList. Begin() sets transform, alpha and clip and returns to plain colour;
 * UseSprite() or UseRaster() then picks the picture for the shapes that follow. The public shape
 * methods test alpha and visibility before they call CurrentRaster(), which fetches a sprite's
 * raster once and keeps it until another is chosen. SplitQuad(), AddQuad() and SamplingFor() read
 * that raster directly, so they must run after it. A raster may come in bands, and shapes are then
 * cut along them.
 */
#include "engine/graphics/painter.h"

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_cache.h"
#include "engine/graphics/texture.h"

namespace vidovaro {
namespace {

using platform::Blend;
using platform::Rgba;
using platform::Vertex;

/// An opaque area of fewer pixels is not worth a batch of its own.
constexpr float kOpaqueBatchPixels = 160 * 160;
/// A sprite stretched further than this is a gradient or a plain fill, and gains nothing from more pixels.
constexpr float kLargestUsefulStretch = 6;
/// Texels that cover within this share of one pixel each are sampled at the nearest.
constexpr float kTexelForPixel = 0.02f;

// Flips the vertical coordinate, which counts from the bottom in this class: 0.25 becomes 0.75.
// The clamp keeps rounding errors from reaching past the texture's edge.
Vertex ToVertex(Vec2 windowPoint, Vec2 uv, Rgba color) {
    return {windowPoint.x, windowPoint.y, color, Clamp01(uv.x), Clamp01(1 - uv.y)};
}

/// The part of `rect` that shows `part` of the picture, where the whole of it shows `uv`.
Rect PartShowing(const Rect& rect, const Rect& uv, const Rect& part) {
    // If 0 to 100 shows 0.5 to 1, the part from 0.75 to 1 lies at 50 to 100. `uv` must have some
    // extent on both axes, as it is the divisor.
    const auto at = [&](Vec2 point) { return glm::mix(rect.min, rect.max, (point - uv.min) / uv.Size()); };
    return {at(part.min), at(part.max)};
}

/// The part of a triangle whose texture coordinates lie between `bottom` and `top` on the vertical axis.
std::vector<Painter::Corner> ClipToRows(const std::array<Painter::Corner, 3>& corners, float bottom,
                                        float top) {
    std::vector<Painter::Corner> polygon(corners.begin(), corners.end());
    // Keeps what lies on the side of `edge` where `inside` is positive.
    const auto keep = [&polygon](auto inside) {
        // Walks the outline once: corners inside are kept, and a new one is added wherever a side
        // crosses the edge. Two passes can make five corners of a triangle, or leave none.
        std::vector<Painter::Corner> kept;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Painter::Corner& from = polygon[index];
            const Painter::Corner& to = polygon[(index + 1) % polygon.size()];
            const float fromInside = inside(from.uv.y);
            const float toInside = inside(to.uv.y);
            if (fromInside >= 0) kept.push_back(from);
            if ((fromInside < 0) != (toInside < 0)) {
                // Distances of 0.3 and -0.1 put the crossing at 0.75 of the way. The signs differ
                // here, so the divisor is not zero.
                const float share = fromInside / (fromInside - toInside);
                kept.push_back(
                    {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
            }
        }
        polygon = std::move(kept);
    };
    keep([bottom](float v) { return v - bottom; });
    keep([top](float v) { return top - v; });
    return polygon;
}

/// One factor for a stretch on two axes: the larger, unless it is far the larger.
float EvenScale(Vec2 scale) {
    // Stretches of 3 and 2 give 3, but 10 and 1 give only 2, so a long thin bar does not ask for a
    // huge raster.
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

}  // namespace

Painter::Painter(DrawList& list, SpriteCache& sprites, GlyphAtlas& glyphs, const Affine& worldToWindow,
                 Purpose purpose)
    : m_list(list),
      m_sprites(sprites),
      m_glyphs(glyphs),
      m_worldToWindow(worldToWindow),
      m_purpose(purpose) {}

// Resets whatever the previous graphic set, so no blending, sampling or sprite leaks into this
// one. The clip is stored in window pixels, and later calls of SetLocalToWorld() leave it alone.
void Painter::Begin(const Affine& localToWorld, float alpha, const Rect& clip) {
    SetLocalToWorld(localToWorld);
    m_alpha = alpha;
    m_windowClip = clip.IsEmpty() ? Rect{} : m_worldToWindow.Bounds(clip);
    m_additive = false;
    m_nearest = false;
    UseRaster({});
}

void Painter::SetLocalToWorld(const Affine& localToWorld) {
    m_localToWorld = localToWorld;
    m_toWindow = m_worldToWindow * localToWorld;
}

void Painter::UseSprite(const Sprite& sprite, Vec2 size) {
    if (!sprite) return UseRaster({});
    m_sprite = sprite;
    // A mirrored size may be negative, but the resolution depends on its magnitude alone.
    m_spriteSize = glm::abs(size);
    m_raster.reset();
}

void Painter::UseRaster(const Raster& raster) {
    m_raster = raster;
}

const Raster& Painter::CurrentRaster() {
    if (!m_raster) {
        // A sprite of 64 drawn at 128 has a stretch of 2; at 1.5 pixels for each unit, its scale
        // is 3. The result is kept, so a later change of transform does not choose a new
        // resolution until UseSprite() is called again.
        const float stretch = std::min(kLargestUsefulStretch, EvenScale(m_spriteSize / m_sprite.Size()));
        const Vec2 pixelScale = PixelScale();
        const float scale = stretch * std::max(pixelScale.x, pixelScale.y);
        if (IsPreparing()) {
            if (m_purpose == Purpose::Prepare) m_sprites.Prepare(m_sprite, scale);
            // Empty content makes the shape methods return before they add anything for this
            // sprite.
            m_raster = Raster{.content = {}};
        } else {
            m_raster = m_sprites.Get(m_sprite, scale, stretch * ScreenScale());
        }
    }
    return *m_raster;
}

void Painter::Quad(const Rect& rect, Color color, const Rect& uv) {
    const Rgba tint = VertexColor(color);
    if (tint.a == 0 || rect.IsEmpty() || !Shows(rect)) return;
    // What the raster does not hold is trimmed off, and the rectangle shrinks in proportion, so
    // the rest stays in place.
    const Rect content = uv.Intersection(CurrentRaster().content);
    if (content.IsEmpty()) return;

    const Rect shown = PartShowing(rect, uv, content);
    // Only an upright quad fills its window bounds entirely, which SplitQuad() relies on when it
    // reports the covered area.
    if (tint.a == 255 && !m_additive && m_toWindow.IsUpright()) return SplitQuad(shown, content, tint);
    AddQuad(m_toWindow, shown, content, tint, false);
}

/// Draws a large opaque middle without blending, and only the frame around it with.
void Painter::SplitQuad(const Rect& rect, const Rect& uv, Rgba color) {
    const Rect middle = uv.Intersection(m_raster->opaque);
    const Rect covered = middle.IsEmpty()
                             ? Rect{}
                             : m_toWindow.Bounds(PartShowing(rect, uv, middle)).Intersection(m_windowClip);
    // Measured after clipping: a visible middle of 200 by 100 pixels stays in one quad, one of 200
    // by 200 is split off.
    if (covered.IsEmpty() || covered.Width() * covered.Height() < kOpaqueBatchPixels) {
        return AddQuad(m_toWindow, rect, uv, color, false);
    }
    m_list.Cover(covered);
    // The bottom and top strips take the full width and the side strips only the middle's height.
    // Nothing overlaps, as translucent edges blended twice would show.
    const Rect frame[] = {{uv.min, {uv.max.x, middle.min.y}},
                          {{uv.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
                          {{middle.max.x, middle.min.y}, {uv.max.x, middle.max.y}},
                          {{uv.min.x, middle.max.y}, uv.max}};
    AddQuad(m_toWindow, PartShowing(rect, uv, middle), middle, color, true);
    for (const Rect& part : frame) {
        if (!part.IsEmpty()) AddQuad(m_toWindow, PartShowing(rect, uv, part), part, color, false);
    }
}

void Painter::RotatedQuad(Vec2 center, Vec2 size, float degrees, Color color) {
    const Rgba tint = VertexColor(color);
    // Half the diagonal reaches every corner at any angle: 25 for a size of 30 by 40.
    const Vec2 reach{glm::length(size) / 2};
    if (tint.a == 0 || !Shows({center - reach, center + reach})) return;
    const Rect content = CurrentRaster().content;
    if (content.IsEmpty()) return;

    const Vec2 right{std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
    // Maps a unit square centred on the origin to the turned rectangle, which is why 0.5 is taken
    // off the texture coordinates to get positions.
    const Affine placement{right * size.x, Vec2{-right.y, right.x} * size.y, center};
    AddQuad(m_toWindow * placement, {content.min - 0.5f, content.max - 0.5f}, content, tint, false);
}

void Painter::Triangle(const std::array<Corner, 3>& corners, Color color) {
    const Rgba tint = VertexColor(color);
    const auto& [a, b, c] = corners;
    const Rect bounds{glm::min(a.position, glm::min(b.position, c.position)),
                      glm::max(a.position, glm::max(b.position, c.position))};
    if (tint.a == 0 || !Shows(bounds) || CurrentRaster().content.IsEmpty()) return;

    const SamplingNeed sampling = m_nearest ? SamplingNeed::Nearest : SamplingNeed::Smooth;
    const Blend blend = m_additive ? Blend::Additive : Blend::Normal;
    const auto vertex = [&](const Corner& corner, const RasterBand& band) {
        const Vec2 uv{corner.uv.x, band.scale * corner.uv.y + band.offset};
        return ToVertex(m_toWindow.Apply(corner.position), uv, tint);
    };
    if (!m_raster->bands) {
        const RasterBand whole{m_raster->texture};
        const Vertex vertices[] = {vertex(a, whole), vertex(b, whole), vertex(c, whole)};
        return m_list.Add(m_raster->texture, blend, sampling, m_windowClip, vertices);
    }
    for (const RasterBand& band : *m_raster->bands) {
        const std::vector<Corner> part = ClipToRows(corners, band.bottom, band.top);
        std::vector<Vertex> vertices;
        // Cuts the convex outline into a fan around its first corner: five corners make three
        // triangles, fewer than three make none.
        for (std::size_t corner = 2; corner < part.size(); ++corner) {
            for (const Corner& each : {part[0], part[corner - 1], part[corner]})
                vertices.push_back(vertex(each, band));
        }
        m_list.Add(band.texture, blend, sampling, m_windowClip, vertices);
    }
}

void Painter::AddQuad(const Affine& toWindow, const Rect& rect, const Rect& uv, Rgba color, bool opaque) {
    const Blend blend = opaque ? Blend::Opaque : m_additive ? Blend::Additive : Blend::Normal;
    // Chosen from the whole quad, so all its bands are sampled alike.
    const SamplingNeed sampling = SamplingFor(toWindow, rect, uv);
    // The part of the picture that `partUv` shows, from the texture's `drawnUv`.
    const auto add = [&](platform::TextureId texture, const Rect& partUv, const Rect& drawnUv) {
        const Rect shown = PartShowing(rect, uv, partUv);
        const Vertex a = ToVertex(toWindow.Apply(shown.min), drawnUv.min, color);
        const Vertex b =
            ToVertex(toWindow.Apply({shown.max.x, shown.min.y}), {drawnUv.max.x, drawnUv.min.y}, color);
        const Vertex c = ToVertex(toWindow.Apply(shown.max), drawnUv.max, color);
        const Vertex d =
            ToVertex(toWindow.Apply({shown.min.x, shown.max.y}), {drawnUv.min.x, drawnUv.max.y}, color);
        // Two triangles that share the diagonal from `a` to `c`.
        const Vertex vertices[] = {a, b, c, a, c, d};
        m_list.Add(texture, blend, sampling, m_windowClip, vertices);
    };
    if (!m_raster->bands) return add(m_raster->texture, uv, uv);
    for (const RasterBand& band : *m_raster->bands) {
        const float bottom = std::max(uv.min.y, band.bottom);
        const float top = std::min(uv.max.y, band.top);
        if (bottom >= top) continue;
        const Rect partUv{{uv.min.x, bottom}, {uv.max.x, top}};
        const Rect drawnUv{{uv.min.x, band.scale * bottom + band.offset},
                           {uv.max.x, band.scale * top + band.offset}};
        add(band.texture, partUv, drawnUv);
    }
}

SamplingNeed Painter::SamplingFor(const Affine& toWindow, const Rect& rect, const Rect& uv) const {
    if (m_nearest) return SamplingNeed::Nearest;
    if (!toWindow.IsUpright() || m_raster->pixels == Vec2{0}) return SamplingNeed::Smooth;
    // The diagonal entries hold the full scale only for an upright transform, hence the test
    // above. A width of 100 pixels for 101 texels counts as one to one, for 104 it does not.
    const Vec2 windowSize = glm::abs(Vec2{toWindow.xAxis.x, toWindow.yAxis.y} * rect.Size());
    const Vec2 texels = uv.Size() * m_raster->pixels;
    const bool isOneToOne =
        glm::all(glm::lessThanEqual(glm::abs(windowSize - texels), texels * kTexelForPixel));
    return isOneToOne ? SamplingNeed::Either : SamplingNeed::Smooth;
}

bool Painter::Shows(const Rect& rect) const {
    const Rect bounds = m_toWindow.Bounds(rect);
    // An infinite or NaN extent on either axis carries into the sum, so one test rejects both.
    return std::isfinite(bounds.Width() + bounds.Height()) && !bounds.Intersection(m_windowClip).IsEmpty();
}

Vec2 Painter::PixelScale() const {
    return {glm::length(m_toWindow.xAxis), glm::length(m_toWindow.yAxis)};
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    if (!m_toWindow.IsUpright() || !m_toWindow.IsInvertible()) return point;
    const Vec2 windowPoint = m_toWindow.Apply(point);
    // The shift is found in pixels and divided back into units: at 2 pixels a unit, a point at
    // pixel 10.3 moves by -0.15. A transform that cannot be inverted would divide by zero.
    return point + (glm::round(windowPoint) - windowPoint) / Vec2{m_toWindow.xAxis.x, m_toWindow.yAxis.y};
}

Rgba Painter::VertexColor(Color color) const {
    // The colour is premultiplied: full red at alpha 0.5 in a group of 0.5 becomes red 0.25, alpha
    // 0.25. An alpha that ends up as 0 here makes the shape methods skip the shape.
    const float alpha = Clamp01(color.a) * m_alpha;
    return ToColor32({Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

}  // namespace vidovaro
