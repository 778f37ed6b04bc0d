#include "engine/text/glyph_atlas.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace vidovaro {
namespace {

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
        const auto sizesOf = [](int paint) { return std::views::iota(40 + 6 * paint, 46 + 6 * paint); };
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

}  // namespace
}  // namespace vidovaro
