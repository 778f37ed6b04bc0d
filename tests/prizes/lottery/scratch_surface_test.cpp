/*
 * Checks the canvas that scratch strokes are drawn on, then the scratch surface that draws on it
 * from pointer input. The TextureDrawing tests draw straight onto small canvases and compare
 * pixels, the running share of clear pixels and the range of rows marked as changed. The
 * ScratchSurface tests show a 200 by 100 cover, send pointer events in window or world coordinates
 * and read back pixels or the share. Row 0 is the bottom row of a texture. Taking the changed rows
 * also resets them, so tests take them once before the step they measure.
 */
#include <array>

#include "engine/core/random.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "prizes/lottery/eraser_image.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

// Alpha 0 is what counts as scratched off. ClearPixels and PictureOf read alpha alone, so the
// white in the other channels has no effect on them.
constexpr Color32 kErase{255, 255, 255, 0};
constexpr Color32 kInk{10, 20, 30, 255};

int ClearPixels(const TextureDrawingAux& canvas) {
    return static_cast<int>(std::ranges::count(canvas.GetTexture()->Pixels(), 0, &Color32::a));
}

/// Top row first; '#' is a pixel that is not transparent.
std::string PictureOf(const TextureDrawingAux& canvas) {
    std::string rows;
    // Row 0 is at the bottom, so y counts down to put the top row first. A 6 by 5 canvas gives 34
    // characters: 30 pixels and 4 spaces between the rows.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) rows += canvas.GetTexture()->GetPixel(x, y).a ? '#' : '.';
        if (y > 0) rows += ' ';
    }
    return rows;
}

TEST(TextureDrawing, ShapesCoverTheirPixels) {
    using Canvas = TextureDrawingAux;
    // Several shapes reach past the canvas on purpose, to show that they are cut off at its edge.
    // The rectangle at (-1, 3), 3 wide and 9 high, covers columns -1 to 1 and rows 3 to 11, of
    // which columns 0 and 1 in rows 3 and 4 remain.
    const std::pair<void (*)(Canvas&), const char*> shapes[] = {
        {[](Canvas& c) { c.DrawCircleFill(2, 2, 2, kInk, true); }, ".###.. .###.. #####. .###.. .###.."},
        {[](Canvas& c) { c.DrawCircle(2, 2, 2, kInk, true); }, ".###.. ##.##. #...#. ##.##. .###.."},
        {[](Canvas& c) {
             c.DrawPencil({1, 2}, {9, 2}, 1, kInk, true);
         },
         "...... .#.... ###### .##### ......"},
        {[](Canvas& c) { c.DrawRectangle(-1, 3, 3, 9, kInk, true); }, "##.... ##.... ...... ...... ......"},
        {[](Canvas& c) { c.DrawRectangle(2, 2, 2, 2, 0.0f, kInk, true); },
         "...... .##... .###.. .###.. ......"},
        {[](Canvas& c) {
             // From the bottom up the rows hold 4, 3, 2 and 1 pixels. The corner at (0, 4) itself
             // adds no pixel, so the top row stays empty.
             c.DrawPolygon(std::array<Vec2, 3>{{{0, 0}, {4, 0}, {0, 4}}}, kInk, true);
         },
         "...... #..... ##.... ###... ####.."},
        {[](Canvas& c) { c.DrawTexture(4, -1, Texture(3, 3, kInk), true); },
         "...... ...... ...... ....## ....##"},
    };
    for (const auto& [draw, picture] : shapes) {
        Canvas canvas(6, 5);
        draw(canvas);
        EXPECT_EQ(PictureOf(canvas), picture);
    }
}

TEST(TextureDrawing, BlendsOutsideEraserModeAndMagnifiesByItsScale) {
    // The third argument is the scale: 2 by 2 units at scale 2 make a texture of 4 by 4 pixels.
    // The unit square at (1, 0) therefore fills columns 2 and 3 of rows 0 and 1.
    TextureDrawingAux canvas(2, 2, 2);
    canvas.DrawRectangle(1, 0, 1, 1, {100, 0, 0, 255}, true);
    EXPECT_EQ(PictureOf(canvas), ".... .... ..## ..##");

    // SetPixel counts in texture pixels, not in scaled units. Outside eraser mode the colour is
    // mixed by its alpha: 100 + (200 - 100) * 128 / 255 is about 150, and the opaque pixel below
    // keeps alpha 255.
    canvas.SetPixel(2, 0, {200, 0, 0, 128}, false);
    EXPECT_EQ(canvas.GetTexture()->GetPixel(2, 0).r, 150);
    EXPECT_EQ(canvas.GetTexture()->GetPixel(2, 0).a, 255);
}

TEST(TextureDrawing, TheRunningShareAgreesWithThePixelsAfterAnyStrokes) {
    TextureDrawingAux canvas(64, 32);
    canvas.Clear(kBlack);
    RandomSource random(7);
    // The points reach well beyond the 64 by 32 canvas, so strokes also start, end or run entirely
    // outside it, where they must not change the share.
    const auto point = [&random] { return Vec2{random.Float(-40, 100), random.Float(-40, 70)}; };
    for (int stroke = 0; stroke < 200; ++stroke) {
        // Drawing this point in its own statement fixes the order of the random draws. C++ leaves
        // the order of two calls among the arguments open, which could change the strokes from one
        // compiler to the next.
        const Vec2 from = point();
        // The remainders mix widths 0 to 8, clear and inked strokes, and both drawing modes, so
        // pixels are cleared, painted again and cleared once more.
        canvas.DrawPencil(from, point(), stroke % 9, stroke % 3 ? kErase : kInk, stroke % 2);
        // An exact comparison of floats works here because the canvas has 2048 pixels, a power of
        // two: a count divided by it and multiplied back loses nothing. Another canvas size could
        // need a tolerance.
        ASSERT_EQ(canvas.GetErasePercentage() * 64 * 32, ClearPixels(canvas));
    }
}

TEST(TextureDrawing, ACoveringFillsAnyBufferAndTakesThePlaceOfOnlyTheRowsThatDiffer) {
    Texture picture(3, 4, kInk);
    // The picture gets four clear pixels: the three of the bottom row and one in the middle of row
    // 2.
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, 0, kErase);
    picture.SetPixel(1, 2, kErase);
    // The buffers are one of the right size, one too short and one empty. Their old contents must
    // not show in the result.
    for (std::vector<Color32> buffer :
         {std::vector<Color32>(12, kErase), std::vector<Color32>(5, kInk), {}}) {
        Covering covering = Covering::Of(picture, std::move(buffer));
        EXPECT_TRUE(std::ranges::equal(covering.pixels, picture.Pixels()));
        EXPECT_EQ(covering.clear, 4);

        TextureDrawingAux canvas(3, 4);
        // Drops the rows that making the canvas may have marked, so that the range below comes
        // from Cover alone.
        canvas.GetTexture()->TakeChangedRows();
        canvas.Cover(covering);
        EXPECT_EQ(PictureOf(canvas), "### #.# ### ...");
        EXPECT_FLOAT_EQ(canvas.GetErasePercentage(), 4.0f / 12);
        const Texture::Rows rows = canvas.GetTexture()->TakeChangedRows().value();
        // The new canvas is transparent, so the clear bottom row already matches and is left out.
        // Rows 1 to 3 differ, and the end is exclusive, which gives 1 and 4.
        EXPECT_EQ(std::pair(rows.begin, rows.end), std::pair(1, 4));
        // Cover swaps pixels with the covering instead of copying them, so the covering ends up
        // with the 12 transparent pixels of the new canvas and its buffer can be used again.
        EXPECT_EQ(std::ranges::count(covering.pixels, 0, &Color32::a), 12) << "the pixels it replaced";
    }
}

TEST(TextureDrawing, OnlyRowsThatAStrokeChangesAreUploaded) {
    TextureDrawingAux canvas(100, 100);
    canvas.Clear(kBlack);
    canvas.GetTexture()->TakeChangedRows();

    canvas.DrawPencil({20, 50}, {80, 50}, 5, kErase, true);
    const Texture::Rows rows = canvas.GetTexture()->TakeChangedRows().value();
    // Size 5 reaches five rows to either side of row 50, so rows 45 to 55 change and the exclusive
    // end is 56.
    EXPECT_EQ(std::pair(rows.begin, rows.end), std::pair(45, 56));
    // This dot lies on the end of the stroke before it, where the pixels are already clear.
    // Drawing over them changes nothing, so no rows are reported.
    canvas.DrawPencil({80, 50}, {80, 50}, 5, kErase, true);
    EXPECT_FALSE(canvas.GetTexture()->TakeChangedRows());
}

/// A cover of 200 by 100 pixels, shown at twice that size around the world point (100, -200).
class ScratchSurface : public test::EngineTest {
protected:
    // The node spans world x from -100 to 300 and y from -300 to -100. A world point (x, y) thus
    // falls on cover pixel ((x + 100) / 2, (y + 300) / 2); (280, -200), for example, is pixel
    // (190, 50).
    ScratchSurface() {
        Build([this](Node& node) {
            node.SetSize({400, 200}).SetPosition({100, -200});
            m_group = node.Add<CanvasGroup>();
            m_surface = node.Add<EraserImage>();
            m_surface->imageCanvas =
                node.Add<Image>(Sprite::FromTexture(std::make_shared<Texture>(200, 100, kInk)));
            m_surface->eraseColor = kClear;
            m_surface->m_drawingSize = 3;
            m_surface->EnableErase();
        });
    }

    bool IsClear(int x, int y) { return m_surface->GetDrawTex().GetTexture()->GetPixel(x, y).a == 0; }

    Handle<EraserImage> m_surface;
    Handle<CanvasGroup> m_group;
};

TEST_F(ScratchSurface, StrokesLandUnderThePointerAtEveryWindowSize) {
    using Phase = platform::PointerEvent::Phase;
    // Each window with its pixels to the canvas unit. The last two have bars beside or above the game.
    const std::pair<Vec2, float> windows[] = {{{1080, 1920}, 1},   {{540, 960}, 0.5f}, {{540, 1260}, 0.5f},
                                              {{720, 960}, 0.5f},  {{2160, 3840}, 2},  {{1920, 960}, 0.5f},
                                              {{270, 1000}, 0.25f}};
    // In each entry the zoom is the smaller of width / 1080 and height / 1920. For 720 by 960
    // these are 0.67 and 0.5, so 0.5 applies.
    for (const auto& [window, zoom] : windows) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        m_engine->SetWindowSize({static_cast<int>(window.x), static_cast<int>(window.y)});
        // Strokes from the previous window would otherwise satisfy the checks for this one.
        m_surface->RestoreCanvas();
        // Window y grows downwards, so 160 canvas units below the centre is world y = -160, which
        // is pixel row 70. World x = -20 and 220 are pixel columns 40 and 160.
        const Vec2 from = window / 2.0f + Vec2{-20, 160} * zoom;
        const Vec2 to = window / 2.0f + Vec2{220, 160} * zoom;
        Send(platform::PointerEvent{Phase::Down, from.x, from.y});
        Send(platform::PointerEvent{Phase::Move, to.x, to.y});
        Send(platform::PointerEvent{Phase::Up, to.x, to.y});

        EXPECT_TRUE(IsClear(40, 70) && IsClear(100, 70) && IsClear(160, 70));
        // With a drawing size of 3, pixels 6 beyond the ends and 6 above or below the line must
        // keep their ink. This catches a stroke that is too wide or shifted.
        EXPECT_FALSE(IsClear(34, 70) || IsClear(166, 70) || IsClear(100, 64) || IsClear(100, 76));
    }
}

TEST_F(ScratchSurface, ACoverThatIsAlreadyOpenCountsAndOnlyAClearBrushUncovers) {
    struct Case {
        const char* what;
        int openColumns;  // of the cover's 200, from the left
        Color brush;
        Vec2 from, to;  // world points; the cover's left half lies left of x = 100
        float shareBefore;
        int change;  // the sign of the share's change
    };
    const Case cases[] = {
        {"an open cover is finished and takes no strokes",
         200,
         Color{1, 0, 0, 1},
         {-80, -200},
         {280, -200},
         1,
         0},
        {"a half-open cover uncovers its other half", 100, kClear, {150, -200}, {280, -200}, 0.5f, 1},
        {"an opaque brush paints over the open half",
         100,
         Color{1, 0, 0, 1},
         {-80, -200},
         {280, -200},
         0.5f,
         -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Texture cover(200, 100, kInk);
        // World x = 100 is pixel column 100, so opening 100 columns clears exactly the part left
        // of it and gives a share of 0.5.
        for (int x = 0; x < test.openColumns; ++x) {
            for (int y = 0; y < 100; ++y) cover.SetPixel(x, y, kErase);
        }
        EraserImage* surface = nullptr;
        Build([&](Node& node) {
            node.SetSize({400, 200}).SetPosition({100, -200});
            surface = &node.Add<EraserImage>();
            surface->imageCanvas = node.Add<Image>(Sprite::FromTexture(std::make_shared<Texture>(cover)));
            surface->eraseColor = test.brush;
            surface->m_drawingSize = 3;
            surface->EnableErase();
        });
        EXPECT_FLOAT_EQ(surface->GetErasePercentage(), test.shareBefore);
        EXPECT_EQ(surface->IsScratchFinished(), test.shareBefore == 1);

        PointerDown(test.from);
        PointerMove(test.to);
        PointerUp(test.to);
        const float change = surface->GetErasePercentage() - test.shareBefore;
        // The difference of the two comparisons is the sign of the change: 1, 0 or -1. How far the
        // share moves is left open.
        EXPECT_EQ((change > 0) - (change < 0), test.change) << change;
    }
}

TEST_F(ScratchSurface, EachRestoreShowsTheWholeCoverWhetherItWasComposedAheadOrOnTheSpot) {
    const std::span<const Color32> pixels = m_surface->GetDrawTex().GetTexture()->Pixels();
    // The span views the live pixels, which the strokes below change, so the expected cover has to
    // be a copy.
    const std::vector<Color32> cover(pixels.begin(), pixels.end());
    // The order covers a restore of one kind after the other in both directions, and two composed
    // ahead in a row.
    for (const bool composedAhead : {true, false, true, true, false}) {
        SCOPED_TRACE(composedAhead ? "composed ahead" : "composed on the spot, most likely");
        PointerDown({-80, -200});
        PointerMove({280, -200});
        PointerUp({280, -200});
        ASSERT_GT(m_surface->GetErasePercentage(), 0);

        if (composedAhead) {
            m_surface->WaitForNextCover();
            ASSERT_TRUE(m_surface->IsNextCoverReady());
        } else {
            m_surface->RestoreCanvas();  // The next cover has only just been asked for.
        }
        m_surface->RestoreCanvas();
        EXPECT_TRUE(std::ranges::equal(m_surface->GetDrawTex().GetTexture()->Pixels(), cover));
        EXPECT_EQ(m_surface->GetErasePercentage(), 0);
    }
}

TEST_F(ScratchSurface, FollowsThePointerButDoesNotDrawWhileItIsLocked) {
    const std::function<void(bool)> locks[] = {
        [](bool locked) { EraserImage::_globalDisable = locked; },
        [this](bool locked) { locked ? m_surface->DisableErase() : m_surface->EnableErase(); },
        [this](bool locked) { m_group->interactable = !locked; }};
    // The last position must be updated even while locked. The pointer goes from pixel column 10
    // to 100 under the lock and on to 190 after it, so only the second stretch is drawn. If the
    // position stood still, the first stroke after unlocking would start at column 10 and clear
    // (50, 50).
    for (const auto& lock : locks) {
        m_surface->RestoreCanvas();
        lock(true);
        PointerDown({-80, -200});
        PointerMove({100, -200});
        EXPECT_EQ(m_surface->GetErasePercentage(), 0);

        // _globalDisable is static and outlives this fixture. The check above is an EXPECT, which
        // does not leave the test, so the lock is released even when that check fails.
        lock(false);
        PointerMove({280, -200});
        PointerUp({280, -200});
        EXPECT_FALSE(IsClear(50, 50));
        EXPECT_TRUE(IsClear(150, 50));
    }
}

TEST_F(ScratchSurface, ACoverMadeBeforeTheSurfaceFirstShowsIsTheOneMadeThenAndIsNotUploadedAgain) {
    Texture art(200, 100, kInk);
    // One clear pixel in each column makes a diagonal that repeats after 100 columns. It gives 200
    // clear pixels of 20,000, a share of 0.01, and shows up rows that are shifted or flipped.
    for (int x = 0; x < 200; ++x) art.SetPixel(x, x % 100, kErase);
    const auto surfaceOf = [&art](Node& node) -> EraserImage& {
        node.SetSize({400, 200});
        auto& surface = node.Add<EraserImage>();
        surface.imageCanvas = node.Add<Image>(Sprite::FromTexture(std::make_shared<Texture>(art)));
        return surface;
    };
    EraserImage* onTheSpot = nullptr;
    Build([&](Node& node) { onTheSpot = &surfaceOf(node); });
    EraserImage* ahead = nullptr;
    std::shared_ptr<Texture> texture;
    Build([&](Node& node) {
        ahead = &surfaceOf(node);
        // Asking for the canvas inside the build callback makes the cover before the surface first
        // shows; the other surface is not asked until it has been built.
        texture = ahead->GetDrawTex().GetTexture();
        // As its page's preparation uploads it.
        texture->TakeChangedRows();
    });
    EXPECT_TRUE(std::ranges::equal(texture->Pixels(), onTheSpot->GetDrawTex().GetTexture()->Pixels()));
    EXPECT_TRUE(std::ranges::equal(texture->Pixels(), art.Pixels()));
    EXPECT_FLOAT_EQ(ahead->GetErasePercentage(), onTheSpot->GetErasePercentage());

    ahead->WaitForNextCover();
    ASSERT_TRUE(ahead->IsNextCoverReady());
    // A page covers its surfaces again as it opens.
    ahead->RestoreCanvas();
    EXPECT_EQ(ahead->GetDrawTex().GetTexture(), texture);
    // The rows were last taken during the build, so this covers both the first showing and the
    // restore: neither may mark a row when the pixels stay the same.
    EXPECT_FALSE(texture->TakeChangedRows()) << "an unchanged cover is uploaded again";
}

}  // namespace
}  // namespace vidovaro
