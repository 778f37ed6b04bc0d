#include "engine/text/glyph_atlas.h"

#include <gmock/gmock.h>

#include <climits>
#include <latch>
#include <map>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include "platform/graphics/font_face.h"

namespace vidovaro {
namespace {

/// The sizes from `first` up to `end`, not included; clang 14 cannot build this library's view of them.
std::vector<int> Sizes(int first, int end) {
    std::vector<int> sizes(end - first);
    std::iota(sizes.begin(), sizes.end(), first);
    return sizes;
}

struct PageRenderer : platform::NullRenderer {
    platform::TextureId CreateTexture(const platform::Bitmap& pixels) override {
        return *live.insert(NullRenderer::CreateTexture(pixels)).first;
    }
    void UpdateTexture(platform::TextureId, int, int, const platform::Bitmap&) override { ++updates; }
    void DestroyTexture(platform::TextureId texture) override { live.erase(texture); }

    std::set<platform::TextureId> live;
    int updates = 0;
};

TEST(GlyphAtlas, EmptiesThePageDrawnFromLongestAgoButNoneWithGlyphsOfThisPaint) {
    PageRenderer renderer;
    {
        GlyphAtlas atlas(renderer);
        const Glyph glyph = Fonts::Find(Font::Plain, U'W');
        ASSERT_TRUE(glyph.face);
        const auto sizesOf = [](int paint) { return Sizes(40 + 6 * paint, 46 + 6 * paint); };
        for (int paint = 0; paint < 40; ++paint) {
            atlas.BeginPaint();
            std::vector<platform::TextureId> pages;
            for (const int size : sizesOf(paint)) pages.push_back(atlas.Get(glyph, size, 0).texture);
            // Glyphs of long ago come back, on whatever page has room.
            if (paint % 10 == 9) pages.push_back(atlas.Get(glyph, 40, 0).texture);
            const int updates = renderer.updates;
            for (const int size : sizesOf(paint)) atlas.Get(glyph, size, 0);
            EXPECT_EQ(renderer.updates, updates) << "a glyph of this paint was drawn again at " << paint;
            for (const platform::TextureId page : pages) EXPECT_TRUE(renderer.live.contains(page)) << paint;
            EXPECT_LE(renderer.live.size(), 6) << paint;
        }
        EXPECT_EQ(renderer.live.size(), 6) << "the glyphs fill six pages";
    }
    EXPECT_THAT(renderer.live, testing::IsEmpty());
}

TEST(GlyphAtlas, MakesItsNextPageAheadWithinTheAllowanceAndAPreparedGlyphWaitsForIt) {
    PageRenderer renderer;
    GlyphAtlas atlas(renderer);
    // Each of these takes more than half a page.
    const auto large = [&atlas](char32_t character, float spread) {
        return atlas.Get(Fonts::Find(Font::Plain, character), GlyphAtlas::kLargestPixelsPerEm, spread)
            .texture;
    };
    EXPECT_EQ(atlas.BeginPaint(GlyphAtlas::kPageBytes), 0) << "no glyph yet, no page ahead";
    const platform::TextureId first = large(U'W', 48);
    EXPECT_EQ(atlas.BeginPaint(0), 0) << "no allowance, no page ahead";
    EXPECT_EQ(renderer.live.size(), 1);
    EXPECT_EQ(atlas.BeginPaint(GlyphAtlas::kPageBytes), GlyphAtlas::kPageBytes);
    EXPECT_EQ(renderer.live.size(), 2);

    // Wanted on the spot, a glyph that finds no room takes the page ahead.
    EXPECT_NE(large(U'M', 48), first);
    EXPECT_EQ(renderer.live.size(), 2);

    // A prepared one that finds no room waits for the next page ahead, and goes there a paint later.
    // Without a spread it still takes more room than either page has left.
    atlas.Prepare(Fonts::Find(Font::Plain, U'W'), GlyphAtlas::kLargestPixelsPerEm, 0);
    atlas.WaitForPrepared();
    atlas.BeginPaint(GlyphAtlas::kPageBytes);
    EXPECT_EQ(renderer.live.size(), 3);
    EXPECT_TRUE(atlas.IsPreparing());
    atlas.BeginPaint(GlyphAtlas::kPageBytes);
    EXPECT_EQ(renderer.live.size(), 4) << "the glyph took the page ahead, and the next was made";
    EXPECT_FALSE(atlas.IsPreparing());
}

/// Fails to make the next `failures` textures.
struct FailingRenderer : PageRenderer {
    platform::TextureId CreateTexture(const platform::Bitmap& pixels) override {
        if (failures > 0) {
            --failures;
            return platform::TextureId::None;
        }
        return PageRenderer::CreateTexture(pixels);
    }

    int failures = 0;
};

/// Draws each character as a square as wide as an em. The last character draws nothing, and tells that
/// every glyph prepared before it is rasterised, since the atlas rasterises them on one thread, in turn.
struct SquareFace : platform::FontFace {
    static constexpr char32_t kLast = U'~';

    bool Has(char32_t) const override { return true; }
    float Advance(char32_t) const override { return 1; }
    float Kerning(char32_t, char32_t) const override { return 0; }
    platform::GlyphImage Render(char32_t character, int pixelsPerEm) override {
        if (character == kLast) {
            reachedLast.count_down();
            return {};
        }
        return {platform::Bitmap(pixelsPerEm, pixelsPerEm, {255, 255, 255, 255}), 0, pixelsPerEm};
    }

    std::latch reachedLast{1};
};

TEST(GlyphAtlas, APageThatCannotBeMadeHoldsNoAllowanceNorKeepsAPreparedGlyphWaitingAndIsTriedAgain) {
    constexpr std::size_t kPage = GlyphAtlas::kPageBytes;
    for (const bool recovers : {true, false}) {
        FailingRenderer renderer;
        SquareFace face;
        GlyphAtlas atlas(renderer);
        const Glyph large{&face, U'L'};
        const Glyph small{&face, U'S'};
        atlas.BeginPaint();
        // Most of the first page, so that the large one needs a page of its own and the small one does not.
        atlas.Get({&face, U'F'}, 300, 0);
        atlas.Prepare(large, 400, 0);
        atlas.Prepare(small, 30, 0);
        atlas.Prepare({&face, SquareFace::kLast}, 30, 0);
        face.reachedLast.wait();
        const int madeOnTheSpot = atlas.MadeOnTheSpot();

        renderer.failures = recovers ? 1 : INT_MAX;
        EXPECT_EQ(atlas.BeginPaint(kPage), 0) << "a page ahead that was not made holds none of the allowance";
        // The large one, which waited for that page, makes its own where the renderer recovered; the small
        // one, which waited behind it, goes where there is room.
        const std::size_t made = atlas.BeginPaint(kPage);
        EXPECT_EQ(made, recovers ? kPage : 0) << recovers;
        EXPECT_EQ(atlas.BeginPaint(kPage), recovers ? kPage : 0) << "the page ahead, again " << recovers;
        EXPECT_EQ(renderer.live.size(), recovers ? 3 : 1) << recovers;
        EXPECT_NE(atlas.Get(small, 30, 0).texture, platform::TextureId::None) << recovers;
        if (recovers) {
            EXPECT_NE(atlas.Get(large, 400, 0).texture, platform::TextureId::None);
        }
        EXPECT_EQ(atlas.MadeOnTheSpot(), madeOnTheSpot) << "none made on the spot " << recovers;
        if (recovers) continue;
        // Where no page can take it, a glyph wanted on the spot shows as nothing until one can.
        EXPECT_EQ(atlas.Get(large, 400, 0).texture, platform::TextureId::None);
        renderer.failures = 0;
        atlas.BeginPaint(kPage);
        EXPECT_NE(atlas.Get(large, 400, 0).texture, platform::TextureId::None);
    }
}

/// Keeps what each glyph upload wrote, by where it went.
struct RecordingRenderer : platform::NullRenderer {
    void UpdateTexture(platform::TextureId texture, int x, int y, const platform::Bitmap& pixels) override {
        written[{texture, x, y}] = pixels;
    }

    std::map<std::tuple<platform::TextureId, int, int>, platform::Bitmap> written;
};

struct Wanted {
    char32_t character;
    int pixelsPerEm;
    float spread;
};

constexpr Wanted kWanted[] = {
    {U'g', 24, 0}, {U'W', 61, 0}, {U'8', 33, 2.6f}, {U'Q', 140, 11.3f}, {U'é', 45, 4}};

/// Each glyph with where it lies in the atlas and what was written there.
std::vector<std::pair<GlyphAtlas::Entry, platform::Bitmap>> Uploads(const RecordingRenderer& renderer,
                                                                    GlyphAtlas& atlas, Font font) {
    std::vector<std::pair<GlyphAtlas::Entry, platform::Bitmap>> uploads;
    for (const auto& [character, size, spread] : kWanted) {
        const GlyphAtlas::Entry entry = atlas.Get(Fonts::Find(font, character), size, spread);
        const auto found = std::ranges::find_if(renderer.written, [&entry](const auto& each) {
            const auto& [texture, x, y] = each.first;
            return texture == entry.texture && x == std::lround(entry.uv.min.x * 512) &&
                   512 - y - each.second.height == std::lround(entry.uv.min.y * 512);
        });
        EXPECT_NE(found, renderer.written.end()) << static_cast<int>(character);
        if (found != renderer.written.end()) uploads.emplace_back(entry, found->second);
    }
    return uploads;
}

TEST(GlyphAtlas, APreparedGlyphIsTheOneMadeOnTheSpot) {
    for (const Font font : {Font::Plain, Font::Rounded}) {
        RecordingRenderer onTheSpot;
        GlyphAtlas spot(onTheSpot);
        spot.BeginPaint();
        const auto made = Uploads(onTheSpot, spot, font);

        RecordingRenderer ahead;
        GlyphAtlas prepared(ahead);
        for (const auto& [character, size, spread] : kWanted)
            prepared.Prepare(Fonts::Find(font, character), size, spread);
        while (prepared.IsPreparing()) {
            std::this_thread::yield();
            prepared.BeginPaint();
        }
        const std::size_t uploaded = ahead.written.size();
        EXPECT_EQ(uploaded, std::size(kWanted));
        const auto readied = Uploads(ahead, prepared, font);
        EXPECT_EQ(ahead.written.size(), uploaded) << "a prepared glyph was made again";

        ASSERT_EQ(readied.size(), made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(readied[i].first.quad.min, made[i].first.quad.min) << i;
            EXPECT_EQ(readied[i].first.quad.max, made[i].first.quad.max) << i;
            EXPECT_EQ(readied[i].second.width, made[i].second.width) << i;
            EXPECT_TRUE(readied[i].second.pixels == made[i].second.pixels) << "the pixels of glyph " << i;
        }
    }
}

TEST(GlyphAtlas, AGlyphWantedBeforeItsPreparedPictureIsReadyIsMadeOnTheSpotAndOnlyOnce) {
    RecordingRenderer renderer;
    GlyphAtlas atlas(renderer);
    const Glyph glyph = Fonts::Find(Font::Rounded, U'R');
    for (const int size : Sizes(20, 60)) atlas.Prepare(glyph, size, 3);
    atlas.BeginPaint();
    // Some are surely still on the way.
    for (const int size : Sizes(20, 60))
        EXPECT_NE(atlas.Get(glyph, size, 3).texture, platform::TextureId::None);
    while (atlas.IsPreparing()) {
        std::this_thread::yield();
        atlas.BeginPaint();
    }
    EXPECT_EQ(renderer.written.size(), 40);
    // What is held already is not prepared again.
    atlas.Prepare(glyph, 20, 3);
    EXPECT_FALSE(atlas.IsPreparing());
}

// A clock, a counter or a balance shows its other digits soon after the first: they must not be made on
// the spot one by one, each in a frame of its own.
TEST(GlyphAtlas, ADigitMadeOnTheSpotBringsAlongTheRestOfANumberAtItsSizeAndSpread) {
    RecordingRenderer renderer;
    GlyphAtlas atlas(renderer);
    const auto get = [&atlas](char32_t character, int size, float spread) {
        atlas.Get(Fonts::Find(Font::Rounded, character), size, spread);
        return atlas.MadeOnTheSpot();
    };
    atlas.BeginPaint();
    EXPECT_EQ(get(U'W', 33, 2.6f), 1);
    EXPECT_FALSE(atlas.IsPreparing()) << "a letter brings nothing along";
    EXPECT_EQ(get(U'7', 33, 2.6f), 2);
    EXPECT_TRUE(atlas.IsPreparing());
    while (atlas.IsPreparing()) {
        atlas.WaitForPrepared();
        atlas.BeginPaint();
    }
    for (const char32_t character : GlyphAtlas::kNumberCharacters)
        EXPECT_EQ(get(character, 33, 2.6f), 2) << static_cast<char>(character);
    EXPECT_EQ(get(U'7', 34, 2.6f), 3) << "another size";
    EXPECT_EQ(get(U'7', 33, 0), 4) << "another spread";
}

}  // namespace
}  // namespace vidovaro
