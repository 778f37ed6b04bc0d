/*
 * Builds small trees of canvases, images, groups and clips, and checks which graphics are listed
 * for drawing, in what order and size, and which of them a touch reaches. DrawOrder walks the
 * scene afresh on each call, so a change to a canvas or group shows in the next check without a
 * frame; a canvas's fit to the window is checked after RunFrames. The overlay test sends pointer
 * events to a scrolled button and counts its clicks.
 */
#include "engine/graphics/canvas.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "engine/graphics/image.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/scene_walk.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using testing::ElementsAre;
using CanvasTest = test::EngineTest;

// Returns the node, not the image, so that a caller can go on to add a canvas, a group or children
// to it.
Node& AddImage(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).SetSize({200, 200}).Add<Image>().Owner();
}

std::string DrawOrder() {
    std::vector<PlacedGraphic> graphics;
    // The rectangle is the reference canvas of 1080 by 1920 around the origin; the images stand
    // well inside it, so none is left out for its place.
    ListGraphics(Scenes::Root(), {{-540, -960}, {540, 960}}, graphics);
    std::string names;
    for (const PlacedGraphic& placed : graphics) names += placed.graphic->Owner().Name();
    return names;
}

TEST_F(CanvasTest, LayersAreDrawnByOrderAndListTheirOwnGraphics) {
    Canvas& page = NewNode().Add<Canvas>(5);
    Node& a = AddImage(page.Owner(), "a");
    Canvas& nested = AddImage(a, "b").Add<Canvas>(9);
    Node& c = AddImage(page.Owner(), "c");
    AddImage(page.Owner(), "x").SetActive(false);
    AddImage(NewNode().Add<Canvas>(1).Owner(), "d");

    // Order 1 gives d, order 5 gives a and c, order 9 gives b; x is inactive. Although b sits
    // under a, it belongs to its own canvas and is absent from the page's list.
    EXPECT_EQ(DrawOrder(), "dacb");
    EXPECT_THAT(page.Graphics(), ElementsAre(a.Get<Image>(), c.Get<Image>()));
    // Without its own order the nested canvas falls back into the page, where b comes in tree
    // order between a and c, and c moves to depth 2.
    nested.overrideSorting = false;
    EXPECT_EQ(DrawOrder(), "dabc");
    EXPECT_EQ(page.Graphics().size(), 3U);
    EXPECT_EQ(c.Get<Image>()->Depth(), 2);

    // A group of zero alpha hides a and also b beneath it, while its sibling c stays.
    a.Add<CanvasGroup>().alpha = 0;
    EXPECT_EQ(DrawOrder(), "dc");
    page.SetEnabled(false);
    EXPECT_EQ(DrawOrder(), "d");
    EXPECT_FALSE(c.Get<Image>()->IsVisible());
}

TEST_F(CanvasTest, ARootCanvasFollowsTheScreenAtItsScalersScale) {
    Node& page = NewNode().Add<Canvas>().Owner();
    Node& nested = page.AddChild("Nested").SetSize({10, 10}).Add<Canvas>().Owner();
    // The window is half the reference width, so the page is 1080 by 1200 / 0.5 = 2400. Only the
    // root canvas is resized; the nested one keeps its 10 by 10.
    m_engine->SetWindowSize({540, 1200});
    RunFrames();
    EXPECT_EQ(page.Size(), Vec2(1080, 2400));
    EXPECT_EQ(nested.Size(), Vec2(10, 10));

    auto& scaler = page.Add<CanvasScaler>();
    scaler.mode = CanvasScaler::Mode::MatchWidthOrHeight;
    // At 1 the height alone decides: the page counts 1920 units of its own but still covers 2400
    // in the world, a scale of 1.25.
    scaler.matchWidthOrHeight = 1;
    RunFrames();
    EXPECT_NEAR(page.Size().y, 1920, 0.01f);
    EXPECT_NEAR(page.WorldBounds().Height(), 2400, 0.01f);
}

TEST_F(CanvasTest, ClipsAndGroupsLimitTouches) {
    Node& window = NewNode().SetSize({100, 100}).Add<ClipRect>().Owner();
    const Image& image = *AddImage(window, "Item").Get<Image>();
    // The clip reaches 50 units from the centre and the image 100, so x = 55 lies on the image but
    // outside the clip.
    EXPECT_TRUE(image.Raycast(Screen::FromWorld({45, 0})));
    EXPECT_FALSE(image.Raycast(Screen::FromWorld({55, 0})));
    EXPECT_TRUE(image.IsVisible());
    // Now the image spans 60 to 260, wholly past the clip's right edge at 50.
    image.Owner().SetX(160);
    EXPECT_FALSE(image.IsVisible());
    window.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_FALSE(image.Raycast(Screen::FromWorld({45, 0})));
}

struct ScrolledButton : Component {
    void OnOverlay() override {
        // The view is 200 high over a content of 600, and the button starts at 400, so it is out
        // of sight until scrolled. The sum counts each call in which the button reports a click.
        Overlay::ScrollView({0, 860, 1080, 200}, scroll, {1080, 600}, [this] {
            clicks += Overlay::Button({0, 400, 1080, 100}, "Go", 28);
        });
    }

    Vec2 scroll{0};
    int clicks = 0;
};

TEST_F(CanvasTest, AnOverlayButtonIsClickedOnlyWhereItShowsAndNotByADrag) {
    auto& panel = NewNode().Add<ScrolledButton>();
    // Unscrolled, the button would lie from -300 to -400 in the world if the view, which ends at
    // -100, did not cut it off. This tap hits that place.
    Tap(Vec2{0, -350});
    EXPECT_EQ(panel.clicks, 0);

    // Far past the end, the scroll is held at 600 - 200 = 400, which puts the button at world
    // heights 0 to 100.
    panel.scroll.y = 9999;
    // Press and release both lie on the button, but the 60 units between them make it a drag.
    PointerDown({0, 20});
    PointerMove({0, 80});
    PointerUp({0, 80});
    EXPECT_EQ(panel.clicks, 0);
    Tap(Vec2{0, 50});
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(Overlay::Items().size(), 2U);
}

}  // namespace
}  // namespace vidovaro
