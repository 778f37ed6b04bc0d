/*
 * Paints scenes with OpenGL in a real window and compares the pixels read back with colours worked
 * out by hand or with a second drawing. Most tests place images over a black ground and name the
 * colours at chosen world points through Probe; others take the whole window with Shot and go
 * through its pixels. The fixture creates the window, then the renderer, then the painter, since
 * each needs the one before. One test bypasses the scene and drives Painter and DrawList itself,
 * to draw one picture from bands and from a single texture.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/image_shapes.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/sprite_cache.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_bands.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// Real pixels, from a window that is wider than the screen, over a black ground.
class Render : public test::EngineTest {
protected:
    // The screen is at most three quarters as wide as it is high, here 720 of the 900 pixels,
    // which leaves a bar of 90 on each side. One world unit is half a pixel.
    static constexpr platform::WindowSize kWindow{900, 960};

    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // The skip returns from SetUp before a window or renderer exists, and the test body does
        // not run.
        if (driver && std::string_view(driver) == "dummy") GTEST_SKIP() << "the dummy driver has no OpenGL";
        m_window.emplace(kWindow);
        m_gl =
            platform::MakeWindowRenderer([this] { return m_window->Handle(); }, platform::VerticalSync::Off);
        m_painter.emplace(*m_gl);
        m_engine->SetWindowSize({kWindow.width, kWindow.height});
        // Larger than the screen, so a point that nothing else covers reads as k.
        AddImage({5000, 5000}, {}, kBlack);
    }

    static Image& AddImage(Vec2 size, Sprite sprite, Color color = kWhite) {
        return NewNode().SetSize(size).Add<Image>(std::move(sprite), color);
    }

    /// One letter for each world point: k, r, b, m or w for a pure colour, h for a half red, else "?".
    static std::string Probe(std::initializer_list<Vec2> points) {
        constexpr std::pair<char, Color> kLetters[] = {{'k', kBlack},    {'r', kRed},   {'b', kBlue},
                                                       {'m', {1, 0, 1}}, {'w', kWhite}, {'h', {0.5f, 0, 0}}};
        std::string letters;
        for (const Vec2 point : points) {
            const Color seen = Overlay::ReadScreenPixel(Screen::FromWorld(point));
            // The question mark goes in first and is replaced on a match, so each point yields
            // exactly one letter and the result lines up with the points.
            letters += '?';
            for (const auto& [letter, color] : kLetters) {
                const Color off = seen - color;
                // Alpha is left out. The tolerance of 0.02, about five steps of 255, absorbs
                // rounding and is far smaller than the distance between any two of the letters'
                // colours.
                if (glm::length(Vec3{off.r, off.g, off.b}) < 0.02f) letters.back() = letter;
            }
        }
        return letters;
    }

    // Reads the whole window including the side bars, in window pixels, whereas Probe takes world
    // points on the screen.
    platform::Bitmap Shot() {
        m_painter->PaintStill(Scenes::Root());
        return m_gl->ReadPixels({0, 0, kWindow.width, kWindow.height});
    }

    // Members are destroyed in reverse order, so the painter goes before the renderer it draws
    // with, and the renderer before its window.
    std::optional<platform::Window> m_window;
    std::unique_ptr<platform::Renderer> m_gl;
    std::optional<ScenePainter> m_painter;
};

TEST_F(Render, FadesClipsAndAddsInsideTheViewportAndUnderTheOverlay) {
    Node& window = NewNode().SetSize({200, 200}).SetY(300).Add<ClipRect>().Owner();
    window.Add<CanvasGroup>().alpha = 0.5f;
    window.AddChild("Red").SetSize({900, 900}).Add<Image>(Sprite{}, kRed);
    AddImage({100, 100}, {}, kRed);
    AddImage({50, 50}, {}, kBlue).additive = true;
    // The clip spans -100 to 100 across and 200 to 400 upwards, so the first point lies just
    // inside and the next two just outside. Red at half alpha over black gives h; blue added to
    // red, not painted over it, gives m.
    EXPECT_EQ(Probe({{95, 395}, {105, 300}, {0, 405}, {40, 0}, {0, 0}}), "hkkrm");

    // The lower number lies on top: white at -1 covers the blue at 1, although the blue is asked
    // for later, and both cover the scene.
    Overlay::FillScreen({}, kWhite, -1);
    Overlay::FillScreen({}, kBlue, 1);
    EXPECT_EQ(Probe({{0, 0}}), "w");
    // Column 89 is the last of the left bar and column 90 the first of the screen, so the fill
    // must stop exactly between them.
    EXPECT_EQ(Shot().At(89, 0), (Color32{0x1A, 0x0F, 0x3A, 255}));
    EXPECT_EQ(Shot().At(90, 0), ToColor32(kWhite));
}

TEST_F(Render, FillsShowTheirShare) {
    struct Case {
        FillMethod method;
        bool reversed;
        float amount;
        const char* quadrants;  // clockwise from the top right
    };
    Image& image = AddImage({400, 400}, {}, kRed);
    // Horizontal fills grow from the left, vertical ones from the bottom, radial ones clockwise
    // from the top. The probe at the bottom left lies at 225 degrees: 0.64 of a turn is 230.4 and
    // covers it, 0.61 is 219.6 and does not. An amount above 1 counts as full, and one that is not
    // a number as empty.
    for (const Case& each : {Case{FillMethod::Horizontal, false, 0.5f, "kkrr"},
                             {FillMethod::Horizontal, true, 0.5f, "rrkk"},
                             {FillMethod::Vertical, false, 0.5f, "krrk"},
                             {FillMethod::Radial, false, 0.64f, "rrrk"},
                             {FillMethod::Radial, false, 0.61f, "rrkk"},
                             {FillMethod::Radial, true, 0.25f, "kkkr"},
                             {FillMethod::Vertical, false, 7, "rrrr"},
                             {FillMethod::Horizontal, false, std::nanf(""), "kkkk"}}) {
        image.fillMethod = each.method;
        image.fillReversed = each.reversed;
        image.fillAmount = each.amount;
        EXPECT_EQ(Probe({{150, 150}, {150, -150}, {-150, -150}, {-150, 150}}), each.quadrants);
    }
}

TEST_F(Render, AFilledSlicedMeterKeepsItsRoundEndAndHasNoDarkFringe) {
    AddImage({1000, 1000}, {}, kWhite);
    Image& meter = AddImage({800, 400}, Sprite::Load("kit/shape"), kRed);
    meter.fillMethod = FillMethod::Horizontal;
    meter.fillAmount = 0.5f;
    // Half of 800 ends at x = 0. Near the top edge, x = -4 is still white while x = -40 is red:
    // the corner at the fill's end is round, like the one at the far left, and not cut straight.
    EXPECT_EQ(Probe({{-4, 0}, {4, 0}, {-4, 196}, {-40, 196}, {-396, -196}, {-360, -196}}), "rwwrwr");

    // Turned, the edges cross pixels at a slant and must be blended. Red and white both have a
    // full red channel, so any value clearly below 255 comes from darkness mixed in at an edge.
    meter.Owner().SetRotation(20);
    const platform::Bitmap shot = Shot();
    int darkest = 255;
    for (int y = 240; y < 720; ++y) {
        for (int x = 210; x < 690; ++x) darkest = std::min<int>(darkest, shot.At(x, y).r);
    }
    EXPECT_GE(darkest, 252);
}

TEST_F(Render, AnEditedTextureShowsItsChangesAndScrolls) {
    const auto texture = std::make_shared<Texture>(8, 8, ToColor32(kRed));
    Image& image = AddImage({400, 400}, Sprite::FromTexture(texture));
    EXPECT_EQ(Probe({{-150, -150}}), "r");

    std::vector<Color32> pixels(texture->Pixels().begin(), texture->Pixels().end());
    // In a texture 8 wide these are the two lowest rows' first two texels. They are white but
    // fully transparent, so the corner must show the black ground and no trace of white.
    for (const int index : {0, 1, 8, 9}) pixels[index] = {255, 255, 255, 0};
    texture->SetPixels(pixels);
    EXPECT_EQ(Probe({{-150, -150}, {-150, 150}, {150, -150}}), "krr");
    // A quarter of the width is two texels. The left point now reads past the cleared corner, and
    // the right one, at 0.875 of the width, wraps round to 0.125 and lands in it.
    image.uvOffset.x = 0.25f;
    EXPECT_EQ(Probe({{-150, -150}, {-150, 150}, {150, -150}}), "rrk");
}

TEST_F(Render, APictureTooLargeForOneTextureShowsEveryRowOnceAcrossItsBandsAlsoOnceEdited) {
    constexpr int kWidth = 600;
    constexpr int kHeight = 700;
    // With a single band there would be no seam to test.
    ASSERT_GT(TextureBands(kWidth, kHeight).BandCount(), 1);
    // Each row says which it is, counted from `from`.
    const auto texture = std::make_shared<Texture>(kWidth, kHeight);
    // The number is split over two channels because 700 rows do not fit in one: row 300 is stored
    // as red 44 and green 1, and read back as 44 + 256.
    const auto number = [&texture](int from) {
        for (int y = 0; y < kHeight; ++y) {
            const int value = from + y;
            for (int x = 0; x < kWidth; ++x)
                texture->SetPixel(
                    x, y,
                    {static_cast<std::uint8_t>(value & 255), static_cast<std::uint8_t>(value >> 8), 0, 255});
        }
    };
    const auto wrongRows = [this](int from) {
        const platform::Bitmap shot = Shot();
        const int top = (kWindow.height - kHeight) / 2;
        std::vector<int> wrong;
        for (int row = 0; row < kHeight; ++row) {
            const Color32 seen = shot.At(kWindow.width / 2, top + row);
            // Texture rows count from the bottom and the shot's from the top, so the shot's first
            // row must hold number 699 above the start.
            if (seen.r + 256 * seen.g != from + kHeight - 1 - row) wrong.push_back(row);
        }
        return wrong;
    };
    number(0);
    // Dividing by the pixels per unit puts one texel on one window pixel, so no filtering blends
    // neighbouring rows and their numbers read back exactly.
    AddImage(Vec2{kWidth, kHeight} / Screen::PixelsPerUnit(), Sprite::FromTexture(texture));
    EXPECT_THAT(wrongRows(0), testing::IsEmpty());
    // Every row changes, in every band.
    number(5);
    EXPECT_THAT(wrongRows(5), testing::IsEmpty());
}

/// Filtering reads across a seam what it would read in one texture, where the picture is scaled, also in a
/// sector, whose triangles cut across the bands.
TEST_F(Render, APictureInBandsScaledAndSmoothlySampledShowsWhatOneTextureOfItShowsAlsoInASector) {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 600;
    // Each row far from its neighbours, so that a sample near a seam tells which rows it blended; and
    // translucent, so that a part drawn twice shows.
    platform::Bitmap picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The casts wrap at 256 on purpose: from one row to the next red moves by 97, green by
            // 53, and blue flips between 0 and 255.
            picture.At(x, y) = {static_cast<std::uint8_t>(y * 97 + x), static_cast<std::uint8_t>(y * 53),
                                static_cast<std::uint8_t>(y % 2 * 255), 200};
        }
    }
    Premultiply(picture);
    TextureBands bands(kWidth, kHeight);
    // Three bands ensure one in the middle with a seam on either side.
    ASSERT_GE(bands.BandCount(), 3);
    // The huge byte allowance lets all bands go up in this one call; otherwise the raster would
    // not have them to show.
    bands.Upload(*m_gl, picture, SIZE_MAX);
    Raster banded{.opaque = {}, .pixels = {kWidth, kHeight}};
    bands.ShowIn(banded);
    ASSERT_TRUE(banded.bands);
    // The reference is made from the same premultiplied pixels, so any difference comes from the
    // split into bands.
    const Raster whole{.texture = m_gl->CreateTexture(picture), .opaque = {}, .pixels = {kWidth, kHeight}};

    SpriteCache sprites(*m_gl);
    GlyphAtlas glyphs(*m_gl);
    // World units are window pixels, with y up; the picture is stretched taller and squeezed narrower.
    const Affine worldToWindow{{1, 0}, {0, -1}, {0, kWindow.height}};
    const Rect window{{0, 0}, {kWindow.width, kWindow.height}};
    // About 819 by 930 pixels, which fits the window. The fractional corner and the uneven scales
    // make samples fall between texels, where a seam would show.
    const Rect drawn{{40.3f, 14.6f}, {40.3f + 0.8f * kWidth, 14.6f + 1.55f * kHeight}};
    const auto shot = [&](const Raster& raster, bool sector) {
        DrawList list;
        list.Begin(window);
        Painter painter(list, sprites, glyphs, worldToWindow);
        painter.Begin({}, 1, window);
        painter.UseRaster(raster);
        if (sector) {
            DrawSector(painter, drawn, Painter::kWholePicture, 0.7f, kWhite);
        } else {
            painter.Quad(drawn, kWhite);
        }
        // Clearing removes the previous shot; as the picture is translucent, its remains would
        // shine through the next one.
        m_gl->Clear({0, 0, 0, 255});
        list.Submit(*m_gl);
        return m_gl->ReadPixels({0, 0, kWindow.width, kWindow.height});
    };
    // The renderer quantises the filter's weights, and the coordinates that a band maps to may round a weight
    // the other way: within one of each channel.
    for (const bool sector : {false, true}) {
        const platform::Bitmap fromBands = shot(banded, sector);
        const platform::Bitmap fromOne = shot(whole, sector);
        int wrong = 0;
        int most = 0;
        // The whole window is compared, so a picture that spills over its edge in one of the
        // drawings is caught as well.
        for (std::size_t index = 0; index < fromOne.pixels.size(); ++index) {
            const Color32 a = fromBands.pixels[index];
            const Color32 b = fromOne.pixels[index];
            const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            wrong += off > 1;
            most = std::max(most, off);
        }
        EXPECT_EQ(wrong, 0) << "pixels off by as much as " << most << (sector ? " in the sector" : "");
    }
    // These textures were created by the test and belong to no cache, so it gives them back while
    // the renderer still exists.
    bands.Destroy(*m_gl);
    m_gl->DestroyTexture(whole.texture);
}

TEST_F(Render, AStretchedTextureIsSampledSmoothlyUnlessAnImageAsksForTheNearestTexel) {
    const auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel(0, 0, ToColor32(kRed));
    texture->SetPixel(1, 0, ToColor32(kBlue));
    const Sprite sprite = Sprite::FromTexture(texture);
    // At one texel a pixel either sampling looks the same, so this one decides nothing.
    AddImage(Vec2{2, 1} / Screen::PixelsPerUnit(), sprite).Owner().SetPosition({-300, 300});
    Image& stretched = AddImage({400, 200}, sprite);
    const auto seen = [](float x) { return Overlay::ReadScreenPixel(Screen::FromWorld({x, 0})); };

    // The texel centres lie at -100 and 100. At -20 smooth sampling mixes 60 percent red with 40
    // percent blue, and at 20 the reverse, so both channels exceed 0.3; nearest sampling gives one
    // pure colour right up to the middle.
    for (const float x : {-20.0f, 20.0f}) EXPECT_TRUE(seen(x).r > 0.3f && seen(x).b > 0.3f) << x;
    stretched.nearestSampling = true;
    for (const float x : {-20.0f, 20.0f}) EXPECT_LT(std::min(seen(x).r, seen(x).b), 0.02f) << x;
}

TEST_F(Render, TextIsCentredColouredAndOutlined) {
    Text& text = NewNode().Add<Text>("<color=red>I</color><sprite=7>");
    text.fontSize = 400;
    text.outlineWidth = 30;
    text.outlineColor = kBlue;
    // The line is centred as a whole, and the letter is its left part; the shift brings the
    // letter's middle to the origin, where the probes are.
    text.Owner().SetX(252);
    // Going outwards, the points cross the red stem, the blue outline and the ground. Pairs at
    // equal heights above and below show that the letter is centred vertically.
    EXPECT_EQ(Probe({{0, 0}, {0, 125}, {0, -125}, {42, 0}, {0, 158}, {0, -158}, {70, 0}, {0, 180}}),
              "rrrbbbkk");
}

}  // namespace
}  // namespace vidovaro
