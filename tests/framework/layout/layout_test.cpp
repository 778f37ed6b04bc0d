/*
 * Checks layout helpers by changing what they react to and then reading the scale, position or
 * selection that results. The window and sprite tests set a new shape and let the helper run
 * again. The scrolling tests build a touch area, drag across it with simulated pointer events and
 * wait until the content rests, and each drag starts from where the last one ended.
 */
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "framework/layout/markers.h"
#include "framework/layout/paged_scroll.h"
#include "framework/layout/screen_fit.h"
#include "framework/layout/size_helpers.h"
#include "framework/layout/snap_carousel.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class Layout : public test::EngineTest {
protected:
    /// A 600 by 400 area in the middle of the screen that takes touches.
    static Node& TouchArea(Node& canvas) {
        canvas.Add<Canvas>();
        canvas.Add<CanvasRaycaster>();
        Node& area = canvas.AddChild("Area").SetSize({600, 400});
        area.Add<Image>().raycastTarget = true;
        return area;
    }

    // Drags in ten equal moves from x = 250 and then holds before letting go. No hold makes a
    // quick swipe, while a long one lets the speed die away, so that only the distance counts. The
    // last three seconds let the content settle.
    void DragLeft(float distance, double holdSeconds) {
        PointerDown({250, 0});
        for (int step = 1; step <= 10; ++step)
            PointerMove({250 - distance * static_cast<float>(step) / 10, 0});
        RunSeconds(holdSeconds);
        PointerUp({250 - distance, 0});
        RunSeconds(3);
    }
};

TEST_F(Layout, CanvasCameraAndMarkersFollowTheScreensShape) {
    Node& node = NewNode();
    node.Add<Canvas>();
    const auto& scaler = node.Add<CanvasScaler>();
    node.Add<VornelCanvasSizeHelper>();
    node.Add<CameraSizeHelper>();
    const auto& top = NewNode().Add<ZupScreenMarker>();
    const struct {
        Vec2 window;
        float match, fieldOfView, topY;
    } cases[] = {{{540, 960}, 1, 60, 960}, {{540, 1260}, 0.6f, 70, 1260}, {{768, 1024}, 1, 55, 960}};
    // A narrower window, such as 540 by 1260, lifts the marker from 960 to 1260, whereas the wider
    // 768 by 1024 leaves it at 960 and changes only the field of view.
    for (const auto& shape : cases) {
        m_engine->SetWindowSize(shape.window);
        RunFrames();
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, shape.match);
        EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, shape.fieldOfView);
        EXPECT_NEAR(top.GetPos().y, shape.topY, 0.01f);
    }
}

TEST_F(Layout, ANewSpriteKeepsItsShapeInTheBox) {
    Node& node = NewNode().SetScale(2);
    auto& image = node.Add<Image>(Sprite::Load("popups/banner"));
    node.Add<UIFixedSize>();
    EXPECT_EQ(node.Scale(), Vec2(2, 2));
    image.overrideSprite = Sprite::Load("popups/crown");
    // The new sprite is fitted when the node is enabled again. Its height shrinks to three
    // quarters, from 2 to 1.5, while the width stays.
    node.Reactivate();
    EXPECT_EQ(node.Scale(), Vec2(2, 1.5f));
}

TEST_F(Layout, PagesTurnOnAQuickSwipeAndOtherwiseSnapToTheNearest) {
    Node& canvas = Build([](Node& node) {
        Node& area = TouchArea(node);
        Node& content = area.AddChild("Content");
        for (int page = 0; page < 3; ++page) content.AddChild("Page");
        auto& view = area.Add<ScrollView>();
        view.m_content = content;
        view.m_axis = Axis::Horizontal;
        area.Add<ScrollSnapRect>();
    });
    RunFrames();
    const struct {
        float distance, holdSeconds;
        int page;
    } swipes[] = {{200, 1, 0}, {200, 0, 1}, {450, 1, 2}, {200, 0, 2}};
    // The order matters, as each swipe begins on the page reached before. A held drag of 200 falls
    // back to page 0, a quick one turns to page 1, a held 450 snaps on to page 2, and a last quick
    // swipe stays there, as no page follows.
    for (const auto& swipe : swipes) {
        DragLeft(swipe.distance, swipe.holdSeconds);
        EXPECT_EQ(canvas.GetInChildren<ScrollSnapRect>()->CurrentPage(), swipe.page);
        EXPECT_NEAR(canvas.FindDescendant("Content")->Child(swipe.page).WorldBounds().Center().x, 0, 0.01f);
    }
}

TEST_F(Layout, TheCarouselRestsOnAnItemAndWrapsAround) {
    Node& canvas = Build([](Node& node) {
        Node& area = TouchArea(node);
        auto& carousel = area.Add<ScrollRectSnap_CS>();
        carousel.m_listHolder = area.AddChild("List");
        carousel.m_centerMarker = area;
        // The markers stand 1000 apart, which is the length of five items at 200 each.
        carousel.m_leftMarker = area.AddChild("Left").SetX(-500);
        carousel.m_rightMarker = area.AddChild("Right").SetX(500);
        for (const float x : {0.0f, 200.0f, 400.0f, 600.0f, 800.0f}) {
            carousel.m_listHolder->AddChild("Item").SetX(x).Add<UISnapItem>();
        }
    });
    RunFrames();
    // A drag of 440 covers 2.2 item widths and rests two items further on: 0 to 2, 2 to 4, then 6,
    // which wraps to 1.
    for (const int expected : {2, 4, 1}) {
        DragLeft(440, 0);
        ASSERT_EQ(canvas.GetInChildren<ScrollRectSnap_CS>()->CurrentSelection(), expected);
        const Node& item = canvas.FindDescendant("List")->Child(expected);
        EXPECT_NEAR(item.WorldPosition().x, 0, 1);
        EXPECT_NEAR(item.Scale().x, 1, 0.01f);
    }
}

}  // namespace
}  // namespace vidovaro
