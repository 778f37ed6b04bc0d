/*
 * Checks when SpriteCache makes, shows, uploads and drops its copies of sprites, and how Sprite
 * and Texture treat good and bad assets. CountingRenderer draws nothing but records every texture
 * made or destroyed, and the tests read the cache's decisions from those records. A paint is
 * BeginPaint, then Get or Prepare, then EndPaint with a budget in bytes. Copies are made in the
 * background, so the helpers keep painting until IsRasterising is false. The sprite is the coin,
 * 160 units wide, unless a test replaces it, so a copy's width divided by 160 is its scale.
 */
#include "engine/graphics/sprite.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <thread>

#include "engine/graphics/sprite_cache.h"
#include "engine/graphics/sprite_source.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_bands.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vidovaro {
namespace {

struct CountingRenderer : platform::NullRenderer {
    platform::TextureId CreateTexture(const platform::Bitmap& pixels) override {
        widths.push_back(pixels.width);
        lastCreated = pixels;
        // The set's insert returns the place of the element, which gives the new id in the same
        // step.
        const platform::TextureId texture = *live.insert(NullRenderer::CreateTexture(pixels)).first;
        lastId = texture;
        bytes[texture] = pixels.pixels.size() * sizeof(platform::Rgba);
        createdBytes += bytes[texture];
        liveBytes += bytes[texture];
        // The peak is taken right after each creation, so it tells whether old textures were
        // dropped before an upload or only after it.
        mostLiveBytes = std::max(mostLiveBytes, liveBytes);
        return texture;
    }
    void DestroyTexture(platform::TextureId texture) override {
        live.erase(texture);
        // The size must be subtracted before its entry is erased; afterwards the lookup would
        // create an entry of zero.
        liveBytes -= bytes[texture];
        bytes.erase(texture);
    }

    // In order of creation, and kept after a texture is destroyed, so a copy made twice shows up
    // twice.
    std::vector<int> widths;
    platform::Bitmap lastCreated;
    std::set<platform::TextureId> live;
    std::map<platform::TextureId, std::size_t> bytes;
    std::size_t liveBytes = 0;
    std::size_t mostLiveBytes = 0;
    // Never reduced, so the difference across a paint is what that paint uploaded.
    std::size_t createdBytes = 0;
    platform::TextureId lastId = platform::TextureId::None;
};

/// The texture of a raster, or of the lowest of its bands.
platform::TextureId Shown(const Raster& raster) {
    return raster.bands ? raster.bands->front().texture : raster.texture;
}

/// The widths of the textures that a picture of that size goes up in.
std::vector<int> Bands(int width, int height) {
    // Each band has the picture's full width, so a picture in bands appears as the same width
    // repeated.
    return std::vector<int>(TextureBands(width, height).BandCount(), width);
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> joined;
    for (const std::vector<int>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class SpriteCacheTest : public testing::Test {
protected:
    // One whole paint with a single sprite. The result is None while the sprite has nothing to
    // show yet.
    platform::TextureId PaintAt(float scale, float restScale = 1, std::size_t budget = 1 << 30) {
        m_cache.BeginPaint(false);
        const Raster raster = m_cache.Get(m_sprite, scale, restScale);
        m_cache.EndPaint(budget);
        return Shown(raster);
    }

    /// Paints until no copy is on the way.
    platform::TextureId PaintUntilDone(float scale, float restScale = 1, std::size_t budget = 1 << 30) {
        platform::TextureId shown = PaintAt(scale, restScale, budget);
        // The cache takes in finished copies as it paints, so merely waiting would not end this
        // loop.
        while (m_cache.IsRasterising()) {
            std::this_thread::yield();
            shown = PaintAt(scale, restScale, budget);
        }
        return shown;
    }

    /// Prepares the sprite, and paints nothing until its copy is there.
    void PrepareAndWait(float scale, std::size_t budget = 0) {
        // The loop leaves a fresh paint open each time round, and the final EndPaint closes the
        // last one. Nothing calls Get here, so the copy counts as never drawn.
        m_cache.BeginPaint(false);
        m_cache.Prepare(m_sprite, scale);
        do {
            m_cache.EndPaint(budget);
            std::this_thread::yield();
            m_cache.BeginPaint(false);
        } while (m_cache.IsRasterising());
        m_cache.EndPaint(budget);
    }

    CountingRenderer m_renderer;
    // Built on the renderer, which is declared first and therefore outlives it.
    SpriteCache m_cache{m_renderer};
    Sprite m_sprite = Sprite::Load("icons/coin");
};

TEST_F(SpriteCacheTest, APopRasterisesOnceAndALastingScaleOnceMore) {
    // The scale shoots up to 1.2 and settles at 1, the scale at rest, and the only copy made is
    // the one for rest.
    for (const float scale : {0.05f, 0.3f, 0.6f, 0.9f, 1.1f, 1.2f, 1.2f, 1.1f, 1.0f}) PaintAt(scale);
    PaintUntilDone(1);
    EXPECT_THAT(m_renderer.widths, testing::ElementsAre(160));
    // Sixty paints at one scale make it a lasting one, although the scale at rest is still 1; 0.25
    // * 160 gives the width of 40.
    for (int i = 0; i < 60; ++i) PaintAt(0.25f);
    PaintUntilDone(0.25f);
    EXPECT_THAT(m_renderer.widths, testing::ElementsAre(160, 40));
}

TEST_F(SpriteCacheTest, AScaleThatKeepsChangingGetsNoNewCopyWhileTheNearestIsBearable) {
    PaintUntilDone(1);
    float scale = 1;
    for (int pulse = 0; pulse < 3; ++pulse) {
        // Thirty steps of 1.5 percent reach about 1.56 times the size, and the next thirty lead
        // back. The copy of 160 has to serve throughout, as the scale never stands still.
        for (int i = 0; i < 30; ++i) PaintAt(scale *= 1.015f);
        for (int i = 0; i < 30; ++i) PaintAt(scale /= 1.015f);
    }
    PaintUntilDone(1);
    EXPECT_THAT(m_renderer.widths, testing::ElementsAre(160));
}

TEST_F(SpriteCacheTest, ASpriteShowsOnceItsCopyIsReadyAndALargeOneAsADraftFirstExceptInAStill) {
    // At scale 5 the copy is 800 wide. The first paint has nothing yet, then comes a draft of 128,
    // then the sharp bands. The still makes its copy of 480 inside Get, with no draft and no wait.
    EXPECT_EQ(PaintAt(5, 5), platform::TextureId::None);
    PaintUntilDone(5, 5);
    m_cache.BeginPaint(true);
    EXPECT_NE(m_cache.Get(m_sprite, 3, 3).texture, platform::TextureId::None);
    EXPECT_EQ(m_renderer.widths, Joined({{128}, Bands(800, 800), {480}}));
}

TEST_F(SpriteCacheTest, APreparedCopyIsTheStillOneShowsAtOnceAndStandsApartFromTheBudgetUntilDrawn) {
    // A cache of its own makes a still of the same scale, whose pixels serve as the reference.
    CountingRenderer stillRenderer;
    SpriteCache still(stillRenderer);
    still.BeginPaint(true);
    still.Get(m_sprite, 0.7f, 0.7f);

    PrepareAndWait(0.7f);
    // The helper paints with a budget of zero, so the copy survives only because the budget spares
    // what has not been drawn.
    ASSERT_EQ(m_renderer.live.size(), 1) << "the budget took a copy that was never drawn";
    EXPECT_EQ(m_renderer.lastCreated.width, stillRenderer.lastCreated.width);
    EXPECT_TRUE(m_renderer.lastCreated.pixels == stillRenderer.lastCreated.pixels);

    const platform::TextureId prepared = *m_renderer.live.begin();
    EXPECT_EQ(PaintAt(0.7f, 0.7f, 0), prepared);
    EXPECT_THAT(m_renderer.widths, testing::SizeIs(1));
    // A paint that does not use the sprite, again with no budget, now removes the copy.
    m_cache.BeginPaint(false);
    m_cache.EndPaint(0);
    EXPECT_THAT(m_renderer.live, testing::IsEmpty()) << "once drawn, it goes like any other";
}

TEST_F(SpriteCacheTest, APreparedCopyPushesNoOtherOutOfTheBudget) {
    // The coin alone fills this budget, so the chip prepared next exceeds it, and still both must
    // stay.
    const std::size_t oneIcon = 160 * 160 * 4;
    const platform::TextureId coin = PaintUntilDone(1, 1, oneIcon);
    m_sprite = Sprite::Load("icons/chip");
    PrepareAndWait(1, oneIcon);
    m_cache.BeginPaint(false);
    m_cache.EndPaint(oneIcon);
    EXPECT_EQ(m_renderer.live.size(), 2);
    EXPECT_TRUE(m_renderer.live.contains(coin));
}

TEST_F(SpriteCacheTest, ALargePictureIsPreparedSharpWhereTheBudgetAllowsElseAsItsDraftEitherShowingAtOnce) {
    const std::size_t sharpBytes = TextureBands(800, 800).Bytes();
    for (const bool roomy : {true, false}) {
        CountingRenderer renderer;
        SpriteCache cache(renderer);
        // An empty paint comes first, because the cache learns its budget from EndPaint and
        // Prepare decides by it.
        cache.BeginPaint(false);
        cache.EndPaint(roomy ? 3 * sharpBytes : sharpBytes);
        cache.BeginPaint(false);
        cache.Prepare(m_sprite, 5);
        while (cache.IsRasterising()) {
            // A budget of zero while waiting must not push out what is being prepared.
            cache.EndPaint(0);
            std::this_thread::yield();
            cache.BeginPaint(false);
        }
        // Copied before Get, so that a texture made by Get itself would show as a difference in
        // the count.
        const std::vector<int> made = renderer.widths;
        const Raster shown = cache.Get(m_sprite, 5, 5);
        cache.EndPaint(1 << 30);
        EXPECT_EQ(made, roomy ? Joined({{128}, Bands(800, 800)}) : std::vector<int>{128}) << roomy;
        // The bands go up from the top, and a raster lists them from the bottom.
        EXPECT_EQ(Shown(shown), roomy ? renderer.lastId : *renderer.live.begin()) << roomy;
        EXPECT_EQ(renderer.widths.size(), made.size()) << "nothing made on the spot";
    }
}

TEST_F(SpriteCacheTest,
       ACopyLargerThanAPaintsUploadsGoesUpInBandsOverSeveralPaintsShowingItsDraftUntilAllAreUp) {
    m_sprite = Sprite::Load("map/backdrop");
    const float scale = 0.5f;
    const Vec2 size = m_sprite.Size() * scale;
    const TextureBands sharp(static_cast<int>(std::round(size.x)), static_cast<int>(std::round(size.y)));
    // At least three paints' worth of bytes, so the copy cannot go up in one or two.
    ASSERT_GE(sharp.Bytes(), 3 * SpriteCache::kUploadBytesPerPaint);

    std::vector<std::size_t> uploadsOfPaints;
    Raster shown;
    do {
        const std::size_t before = m_renderer.createdBytes;
        m_cache.BeginPaint(false);
        shown = m_cache.Get(m_sprite, scale, scale);
        m_cache.EndPaint(1 << 30);
        // Paints that upload nothing, while the copy is still being made, are not recorded.
        if (m_renderer.createdBytes > before) uploadsOfPaints.push_back(m_renderer.createdBytes - before);
        if (m_cache.IsRasterising()) {
            EXPECT_FALSE(shown.bands) << "a sharp copy shows only once it is whole";
        }
        std::this_thread::yield();
    } while (m_cache.IsRasterising());
    // The last paint is the one after the last band went up.
    m_cache.BeginPaint(false);
    shown = m_cache.Get(m_sprite, scale, scale);
    m_cache.EndPaint(1 << 30);

    EXPECT_GE(uploadsOfPaints.size(), 3);
    EXPECT_THAT(uploadsOfPaints, testing::Each(testing::Le(SpriteCache::kUploadBytesPerPaint)));
    ASSERT_TRUE(shown.bands);
    EXPECT_EQ(shown.bands->size(), sharp.BandCount());
    EXPECT_TRUE(m_cache.WasLastPaintSharp());
}

TEST_F(SpriteCacheTest, APreparedTextureLargerThanAPaintsUploadsGoesUpABandAPaintWithinWhatThePaintHasLeft) {
    // The two checks below fix the case: the texture exceeds one paint's allowance, but a single
    // band fits within it.
    constexpr int kWidth = 600;
    constexpr int kHeight = 700;
    const TextureBands bands(kWidth, kHeight);
    ASSERT_GT(bands.Bytes(), SpriteCache::kUploadBytesPerPaint);
    ASSERT_LE(bands.NextBytes(), SpriteCache::kUploadBytesPerPaint);
    m_sprite = Sprite::FromTexture(std::make_shared<Texture>(kWidth, kHeight));

    // The first paint's allowance has gone to a glyph page; then each band waits for a paint of its own.
    std::vector<std::size_t> uploadsOfPaints;
    // One paint more than there are bands, since the first can upload nothing.
    for (std::size_t paint = 0; paint <= bands.BandCount(); ++paint) {
        const std::size_t before = m_renderer.createdBytes;
        // The second argument is what the paint has already uploaded elsewhere; in the first paint
        // it equals the full allowance.
        m_cache.BeginPaint(false, paint == 0 ? SpriteCache::kUploadBytesPerPaint : 0);
        if (paint == 0) m_cache.Prepare(m_sprite, 1);
        m_cache.EndPaint(1 << 30);
        uploadsOfPaints.push_back(m_renderer.createdBytes - before);
    }
    std::vector<std::size_t> expected{0};
    // A band's bytes are the rows it holds, times 600 texels, times 4 bytes.
    for (std::size_t band = 0; band < bands.BandCount(); ++band)
        expected.push_back(static_cast<std::size_t>(bands.HeldRows(band).count) * kWidth * 4);
    EXPECT_EQ(uploadsOfPaints, expected);
    EXPECT_FALSE(m_cache.IsRasterising());
    m_cache.BeginPaint(false);
    const Raster shown = m_cache.Get(m_sprite, 1, 1);
    m_cache.EndPaint(1 << 30);
    ASSERT_TRUE(shown.bands);
    EXPECT_EQ(shown.bands->size(), bands.BandCount());
}

TEST_F(SpriteCacheTest, ADraftOutlastsItsSharpCopySoThatTheSpriteShowsAgainAtOnce) {
    PaintUntilDone(5, 5);
    // The first copy made has the lowest id, and that is the draft.
    const platform::TextureId draft = *m_renderer.live.begin();
    m_sprite = Sprite::Load("icons/chip");
    // Exactly enough for the draft and the chip, 167,936 bytes, so the coin's sharp bands have to
    // go.
    const std::size_t draftAndChip = (128 * 128 + 160 * 160) * 4;
    PaintUntilDone(1, 1, draftAndChip);
    EXPECT_EQ(m_renderer.live.size(), 2);
    EXPECT_TRUE(m_renderer.live.contains(draft));

    m_sprite = Sprite::Load("icons/coin");
    // The draft shows in the very first paint, and the list of widths proves that it was not made
    // again.
    EXPECT_EQ(PaintAt(5, 5), draft);
    EXPECT_EQ(m_renderer.widths, Joined({{128}, Bands(800, 800), {160}}));
}

TEST_F(SpriteCacheTest, ASoftPictureIsNeverRasterisedLargerThanItAsks) {
    m_sprite = Sprite::Load("kit/glow");
    const float largest = m_sprite.Source()->document->LargestCopy();
    // Unless the picture's own limit lies below the size asked for, the test would show nothing.
    ASSERT_LT(largest, 4 * m_sprite.Size().x);
    PaintUntilDone(4, 4);
    EXPECT_THAT(m_renderer.widths, testing::ElementsAre(static_cast<int>(largest)));
}

TEST_F(SpriteCacheTest, TheOldestCopiesGoWhenTheBudgetIsSpentButNeverThoseInUse) {
    PaintUntilDone(1, 1);
    const auto half = PaintUntilDone(0.5f, 0.5f);
    // The copies of 160, 80 and 40 take 134,400 bytes together against a budget of 102,400.
    // Dropping the oldest, the widest, is enough.
    const auto quarter = PaintUntilDone(0.25f, 0.25f, 160 * 160 * 4);
    EXPECT_THAT(m_renderer.live, testing::ElementsAre(half, quarter));
    // With no budget at all, the copy used in this paint stays and the unused one goes.
    PaintAt(0.5f, 0.5f, 0);
    EXPECT_THAT(m_renderer.live, testing::ElementsAre(half));

    m_sprite = Sprite::FromTexture(std::make_shared<Texture>(4, 4));
    const auto texture = PaintAt(1);
    // Replacing the sprite releases the last hold on the texture, so its upload goes although the
    // budget has ample room.
    m_sprite = Sprite::Load("icons/coin");
    PaintAt(0.5f, 0.5f);
    EXPECT_FALSE(m_renderer.live.contains(texture));
}

TEST_F(SpriteCacheTest, ACopyThatArrivesMakesRoomBeforeItsUploadButSparesTheLastPaints) {
    const std::size_t oneIcon = 160 * 160 * 4;
    PaintUntilDone(1, 1, oneIcon);
    m_sprite = Sprite::Load("icons/chip");
    PaintUntilDone(1, 1, oneIcon);
    EXPECT_EQ(m_renderer.live.size(), 1);
    // A peak of one icon proves that the coin went before the chip was uploaded; otherwise both
    // would have counted for a moment.
    EXPECT_EQ(m_renderer.mostLiveBytes, oneIcon);

    // While its copy is on the way, the sprite shows the soft one it has, which must stay till then.
    PaintUntilDone(1.5f, 1.5f, oneIcon);
    EXPECT_EQ(m_renderer.live.size(), 1);
    // Here the peak does rise: the old copy was shown in the last paint and had to remain until
    // the larger one was up.
    EXPECT_GT(m_renderer.mostLiveBytes, oneIcon);
}

TEST(Sprite, AMissingAssetIsNamedOnceAndStillHasAPicture) {
    test::LogCapture log;
    // Loaded twice, here and in the next line, while the log may hold a single error.
    Sprite::Load("no/such");
    EXPECT_GT(Sprite::Load("no/such").Size().x, 0);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("art/no/such.svg")));
}

TEST(Sprite, EveryPieceOfArtDrawsSomethingAndItsBorderFits) {
    test::LogCapture log;
    CountingRenderer renderer;
    SpriteCache cache(renderer);
    for (const std::string& path : platform::ListAssets("art")) {
        if (!path.ends_with(".svg")) continue;
        // Cuts the four characters of "art/" and the four of ".svg": "art/icons/coin.svg" becomes
        // "icons/coin".
        const Sprite sprite = Sprite::Load(path.substr(4, path.size() - 8));
        const Margins border = sprite.Border();
        // A tenth of the size is enough to tell whether anything is drawn, and keeps the work
        // small for the whole folder.
        EXPECT_FALSE(cache.Get(sprite, 0.1f, 0.1f).content.IsEmpty()) << path;
        EXPECT_LE(border.left + border.right, sprite.Size().x) << path;
        EXPECT_LE(border.bottom + border.top, sprite.Size().y) << path;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Texture, DecodesAPngWithItsBottomRowFirstAndRefusesADamagedOne) {
    platform::Bitmap bitmap(2, 3);
    bitmap.At(1, 0) = {10, 20, 30, 40};
    const test::TempFolder folder;
    const std::string path = folder / "picture.png";
    ASSERT_TRUE(platform::SavePng(bitmap, path));
    const std::string bytes = platform::ReadFile(path).value();

    // The bitmap counts rows from the top and the texture from the bottom, so row 0 of 3 is read
    // back as row 2.
    EXPECT_EQ(Texture::Decode(bytes)->GetPixel(1, 2), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(Texture::Decode(bytes.substr(0, bytes.size() / 2)), nullptr);
    EXPECT_EQ(Texture::Decode(""), nullptr);
}

/// A grey JPEG of eight by eight pixels whose frame header gives `width` by `height`: one quantisation table,
/// one code for each of an unchanged average and the end of a block, and one block of data.
std::string GreyJpeg(int width, int height) {
    // JPEG stores its numbers with the high byte first.
    const auto two = [](int value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    };
    // A segment's length counts its own two bytes, so 67 stands before a table of 65.
    std::string jpeg = "\xFF\xD8\xFF\xDB" + two(67) + '\0' + std::string(64, '\1');
    // The explicit length of 4 keeps the zero at the end, at which a plain literal would stop.
    jpeg += "\xFF\xC0" + two(11) + '\x08' + two(height) + two(width) + std::string("\x01\x01\x11\x00", 4);
    for (const char table : {'\x00', '\x10'}) {
        jpeg += "\xFF\xC4" + two(20) + table + '\x01' + std::string(16, '\0');
    }
    return jpeg + "\xFF\xDA" + two(8) + std::string("\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9", 9);
}

TEST(Texture, DecodesAJpegUnlessItsHeaderGivesMorePixelsThanAVideoFrameMayHave) {
    EXPECT_EQ(Texture::Decode(GreyJpeg(8, 8))->Width(), 8);
    // The data is still one small block, so the refusal has to come from the size in the header,
    // here 16,781,312 pixels.
    EXPECT_EQ(Texture::Decode(GreyJpeg(4097, 4096)), nullptr);
}

}  // namespace
}  // namespace vidovaro
