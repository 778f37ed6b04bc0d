#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/text/fonts.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// White glyphs at the sizes in use, packed into a few textures. When they are full, the texture drawn from
/// longest ago is emptied for the new glyphs.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelsPerEm = 300;

    struct Entry {
        platform::TextureId texture = platform::TextureId::None;
        /// In pixels from the pen, y up; empty when there is nothing to draw.
        Rect quad;
        Rect uv;
    };

    explicit GlyphAtlas(platform::Renderer& renderer) : m_renderer(renderer) {}
    ~GlyphAtlas() { Clear(); }
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Glyphs fetched from here until the next paint keep their texture.
    void BeginPaint() { ++m_paint; }
    /// The glyph grown by `spread` pixels on every side, with round corners: its outline and what that
    /// encloses.
    const Entry& Get(const Glyph& glyph, int pixelsPerEm, float spread);

private:
    /// A row of one texture that glyphs of about its height fill from the left.
    struct Shelf {
        platform::TextureId texture;
        platform::PixelRect free;
    };
    struct Page {
        platform::TextureId texture;
        std::int64_t lastPaint = 0;
    };

    Entry Add(const Glyph& glyph, int pixelsPerEm, float spread);
    Shelf& ShelfFor(int width, int height);
    /// Makes the last page an empty one.
    void StartPage();
    void MarkDrawn(platform::TextureId texture);
    void Clear();

    platform::Renderer& m_renderer;
    std::map<std::tuple<char32_t, int, int, const platform::FontFace*>, Entry> m_entries;
    /// Shelves are added to the last page only.
    std::vector<Page> m_pages;
    std::vector<Shelf> m_shelves;
    int m_nextShelfTop = 0;
    std::int64_t m_paint = 0;
};

}  // namespace vidovaro
