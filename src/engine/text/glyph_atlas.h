#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/text/fonts.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// White glyphs at the sizes in use, packed into a few textures.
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

    /// Starts afresh when too many textures have filled up.
    void BeginPaint();
    /// The glyph grown by `spread` pixels on every side, with round corners: its outline and what that
    /// encloses.
    const Entry& Get(const Glyph& glyph, int pixelsPerEm, float spread);

private:
    /// A row of one texture that glyphs of about its height fill from the left.
    struct Shelf {
        platform::TextureId texture;
        platform::PixelRect free;
    };

    Entry Add(const Glyph& glyph, int pixelsPerEm, float spread);
    Shelf& ShelfFor(int width, int height);
    void Clear();

    platform::Renderer& m_renderer;
    std::map<std::tuple<char32_t, int, int, const platform::FontFace*>, Entry> m_entries;
    std::vector<platform::TextureId> m_pages;
    std::vector<Shelf> m_shelves;
    int m_nextShelfTop = 0;
};

}  // namespace vidovaro
