#include "engine/text/text_drawing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace vidovaro {
namespace {

/// How far an animation may enlarge glyphs before ones of twice the size are used.
constexpr float kLargestEnlargement = 1.4f;

/// Where a glyph with its accents and outline may reach, in ems from the pen.
const Rect kGlyphReach{{-1, -1}, {2, 2}};

class TextDrawing {
public:
    TextDrawing(Painter& painter, const TextLayout& layout, Vec2 origin, const TextLook& look)
        : m_painter(painter), m_layout(layout), m_origin(origin), m_look(look) {
        const Vec2 pixelScale = painter.PixelScale();
        m_pixelsPerUnit = std::max(pixelScale.x, pixelScale.y);
        if (look.steady) {
            // From a whole pixel, the glyphs of a moving text round alike in every frame.
            m_origin = painter.SnapToPixel(origin);
        } else {
            const float atRest = look.restPixelsPerUnit > 0 ? look.restPixelsPerUnit : painter.ScreenScale();
            m_pixelsPerUnit = m_pixelsPerUnit > atRest * kLargestEnlargement ? 2 * atRest : atRest;
        }
    }

    /// Draws every glyph, spread and moved; in `color` if one is given, else in its own. The glyphs of a text
    /// may lie on several pages of the atlas, so they are drawn page by page, in one call for each: glyphs of
    /// one pass hardly overlap, and where they do in one colour, the order does not show.
    void DrawGlyphs(float spread, Vec2 offset, std::optional<Color> color) const {
        std::vector<PlacedGlyph> glyphs;
        glyphs.reserve(m_layout.characters.size());
        for (const PlacedCharacter& each : m_layout.characters) {
            if (!each.glyph.face || !m_painter.Shows(InEms(each, kGlyphReach))) continue;
            const Color own = ColorOf(each);
            const Color drawn = color ? color->WithAlpha(color->a * own.a) : own;
            if (auto glyph = Place(each, spread * m_layout.scale, offset * m_layout.scale, drawn))
                glyphs.push_back(*glyph);
        }
        std::ranges::stable_sort(glyphs, {}, &PlacedGlyph::texture);
        for (const PlacedGlyph& glyph : glyphs) {
            m_painter.UseRaster({.texture = glyph.texture, .opaque = {}});
            m_painter.Quad(glyph.rect, glyph.color, glyph.uv);
        }
    }

    void DrawSprites() const {
        for (const PlacedCharacter& each : m_layout.characters) {
            const int index = each.style.sprite.value_or(-1);
            if (index < 0 || index >= std::ssize(m_look.sprites) || !m_look.sprites[index]) continue;
            const Sprite& sprite = m_look.sprites[index];
            const Rect box = InEms(each, kInlineSpriteBox);
            const Vec2 size = sprite.Size() * (box.Width() / std::max(sprite.Size().x, sprite.Size().y));
            m_painter.UseSprite(sprite, size);
            m_painter.Quad({box.Center() - size / 2.0f, box.Center() + size / 2.0f},
                           kWhite.WithAlpha(m_look.color.a));
        }
    }

private:
    Rect InEms(const PlacedCharacter& character, const Rect& ems) const {
        const Vec2 pen = m_origin + character.pen;
        return {pen + ems.min * character.size, pen + ems.max * character.size};
    }

    Color ColorOf(const PlacedCharacter& character) const {
        const auto& tagged = character.style.color;
        return tagged ? tagged->WithAlpha(tagged->a * m_look.color.a) : m_look.color;
    }

    struct PlacedGlyph {
        platform::TextureId texture;
        Rect rect;
        Color color;
        Rect uv;
    };

    std::optional<PlacedGlyph> Place(const PlacedCharacter& character, float spread, Vec2 offset,
                                     Color color) const {
        const int wanted = Saturate(std::round(character.size * m_pixelsPerUnit));
        if (wanted < 1) return std::nullopt;
        const int pixelsPerEm = std::min(wanted, GlyphAtlas::kLargestPixelsPerEm);
        const float unitsPerPixel =
            static_cast<float>(wanted) / static_cast<float>(pixelsPerEm) / m_pixelsPerUnit;
        const float bold = character.style.bold ? kBoldSpread * character.size : 0;
        const float glyphSpread = (spread + bold) / unitsPerPixel;
        if (m_painter.IsPreparing()) {
            Prepare(character.glyph, pixelsPerEm, glyphSpread);
            return std::nullopt;
        }
        const auto& entry = m_painter.Glyphs().Get(character.glyph, pixelsPerEm, glyphSpread);

        Vec2 pen = m_origin + character.pen + Vec2{bold, 0};
        pen = (m_look.steady ? m_painter.SnapToPixel(pen) : pen) + offset;
        return PlacedGlyph{entry.texture,
                           {pen + entry.quad.min * unitsPerPixel, pen + entry.quad.max * unitsPerPixel},
                           color,
                           entry.uv};
    }

    /// A number may have changed by the time the text shows, and grown, so a digit brings along the others
    /// and the marks of a longer number.
    void Prepare(const Glyph& glyph, int pixelsPerEm, float spread) const {
        GlyphAtlas& atlas = m_painter.Glyphs();
        atlas.Prepare(glyph, pixelsPerEm, spread);
        atlas.PrepareNumber(glyph, pixelsPerEm, spread);
    }

    Painter& m_painter;
    const TextLayout& m_layout;
    Vec2 m_origin;
    const TextLook& m_look;
    float m_pixelsPerUnit = 1;
};

}  // namespace

void DrawText(Painter& painter, const TextLayout& layout, Vec2 origin, const TextLook& look) {
    const TextDrawing drawing(painter, layout, origin, look);
    const auto& [outlineWidth, outlineColor, shadowOffset, shadowColor] = look.decoration;
    if (shadowOffset != Vec2{0}) drawing.DrawGlyphs(outlineWidth, shadowOffset, shadowColor);
    if (outlineWidth > 0) drawing.DrawGlyphs(outlineWidth, Vec2{0}, outlineColor);
    drawing.DrawGlyphs(0, Vec2{0}, std::nullopt);
    drawing.DrawSprites();
}

}  // namespace vidovaro
