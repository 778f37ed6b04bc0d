#pragma once

#include <future>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/text/fonts.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// White glyphs at the sizes in use, packed into a few textures. When they are full, the texture drawn from
/// longest ago is emptied for the new glyphs. Glyphs that will be wanted soon can be rasterised on another
/// thread beforehand; they are uploaded at the start of the next paints. A glyph that is wanted before its
/// picture is ready is rasterised on the spot, as the same pixels.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelsPerEm = 300;
    /// What a number is written with besides the digits: a thousands separator, a decimal point, and the
    /// colon of a clock.
    static constexpr std::u32string_view kNumberCharacters = U"0123456789,.:";

    /// A glyph grown by a spread, premultiplied white, as it goes into a texture.
    struct Picture {
        platform::Bitmap bitmap;
        /// In pixels from the pen to the bottom left of the bitmap, y up.
        Vec2 fromPen{0};
        /// Empty when there is nothing to draw, or too much.
        bool IsEmpty() const { return bitmap.pixels.empty(); }
    };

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

    /// The spread that a glyph is made with, in steps of a quarter pixel.
    static float RoundSpread(float spread);
    /// The glyph grown by `spread` pixels on every side, with round corners: its outline and what that
    /// encloses. Safe on any thread; `spread` must be rounded.
    static Picture Rasterise(const Glyph& glyph, int pixelsPerEm, float spread);

    static constexpr std::size_t kPageBytes = std::size_t{512} * 512 * sizeof(platform::Rgba);

    /// Glyphs fetched from here until the next paint keep their texture. Uploads a few prepared glyphs.
    /// While there is room for more pages, it also makes the next one ahead of need when `allowance` has
    /// room for it, so that a glyph wanted on the spot never waits for a new texture; it returns the bytes
    /// of the pages that it made. A page that the renderer cannot make counts nothing, and is tried again
    /// in a later paint; until one is made, a prepared glyph does not wait for it, and one that no page can
    /// take is made on the spot if it is drawn. A glyph wanted on the spot that no page can take shows as
    /// nothing in that paint.
    std::size_t BeginPaint(std::size_t allowance = 0);
    /// A digit that it makes on the spot brings along the rest of kNumberCharacters at its size and spread,
    /// prepared: a clock, a counter or a balance that shows one digit soon shows the others.
    const Entry& Get(const Glyph& glyph, int pixelsPerEm, float spread);
    /// Has the glyph rasterised on another thread, unless the atlas holds it or it is on its way.
    void Prepare(const Glyph& glyph, int pixelsPerEm, float spread);
    /// When `digit` is a digit, prepares every one of kNumberCharacters in its face; else nothing.
    void PrepareNumber(const Glyph& digit, int pixelsPerEm, float spread);
    /// Glyphs being rasterised, or ready and not yet uploaded.
    bool IsPreparing() const { return !m_prepared.empty(); }
    /// Blocks until every glyph being rasterised is ready; they go up in the next paints.
    void WaitForPrepared() const;
    /// How many glyphs Get has rasterised on the spot, prepared or not.
    int MadeOnTheSpot() const { return m_madeOnTheSpot; }

private:
    using Key = std::tuple<char32_t, int, int, const platform::FontFace*>;

    /// A row of one texture that glyphs of about its height fill from the left.
    struct Shelf {
        platform::TextureId texture;
        platform::PixelRect free;
    };
    struct Page {
        platform::TextureId texture;
        std::int64_t lastPaint = 0;
    };

    static Key KeyOf(const Glyph& glyph, int pixelsPerEm, float spread);
    /// Nothing when no page can take it.
    std::optional<Entry> Add(const Picture& picture);
    void UploadPrepared(bool waitForPageAhead);
    /// Null when a page is wanted and cannot be made.
    Shelf* ShelfFor(int width, int height);
    static int ShelfHeightFor(int height);
    std::optional<std::size_t> FittingShelf(int width, int height) const;
    /// Whether adding the glyph would make a new texture, for want of room and of a page made ahead.
    bool WouldMakePage(const Picture& picture) const;
    /// Makes the last page an empty one; false when a new one is wanted and cannot be made.
    bool StartPage();
    platform::TextureId MakePage();
    void MarkDrawn(platform::TextureId texture);
    void Clear();

    platform::Renderer& m_renderer;
    std::map<Key, Entry> m_entries;
    std::map<Key, std::shared_future<Picture>> m_prepared;
    /// Glyphs that no page could take in this paint.
    std::vector<Key> m_unplaced;
    /// Shelves are added to the last page only.
    std::vector<Page> m_pages;
    platform::Bitmap m_clearRows;
    /// An empty page made ahead, not yet in use.
    platform::TextureId m_sparePage = platform::TextureId::None;
    std::vector<Shelf> m_shelves;
    int m_nextShelfTop = 0;
    std::int64_t m_paint = 0;
    /// The paint in which the renderer last failed to make a page, until it makes one.
    std::optional<std::int64_t> m_pageFailedIn;
    std::size_t m_pagesMade = 0;
    int m_madeOnTheSpot = 0;
    /// Last, so that its thread stops before the rest goes.
    WorkerPool m_workers{1};
};

}  // namespace vidovaro
