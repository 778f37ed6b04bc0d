/*
 * Sends touches at world positions and checks by name which graphic takes them. Tests build
 * canvases with square targets, some with a touch radius, and HitAt turns the position into a
 * screen point for the EventSystem. Radius, priority, holding the point and draw order are set
 * against each other, within one canvas and then across two.
 */
#include "framework/touch/radius_raycaster.h"

#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "framework/touch/radius_raycast_handler.h"
#include "framework/touch/radius_touch_ui.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using Priority = TavrosiRadiusTouchUI::Priority;

class RadiusRaycasterTest : public test::EngineTest {
protected:
    RadiusRaycasterTest() { NewNode().Add<TavrosiRadiusRaycastHandler>(); }

    static TavrosiRadiusRaycaster& Layer(int order = 0) {
        Node& node = NewNode();
        node.Add<Canvas>(order);
        return node.Add<TavrosiRadiusRaycaster>();
    }

    /// A square of 100 units around `x`; with a priority it has the default touch radius of 35.
    static Node& Target(const Component& layer, std::string name, float x, std::optional<Priority> priority) {
        Node& node = layer.Owner().AddChild(std::move(name)).SetSize({100, 100}).SetX(x);
        node.Add<Image>().raycastTarget = true;
        if (priority) node.Add<TavrosiRadiusTouchUI>().m_priority = *priority;
        return node;
    }

    static std::string HitAt(float x) {
        const auto hits = EventSystem::Current().RaycastAll(Screen::FromWorld({x, 0}));
        EXPECT_LE(hits.size(), 1u);
        return hits.empty() ? "" : hits.front().node->Name();
    }
};

TEST_F(RadiusRaycasterTest, RanksTheGraphicsOfOneCanvas) {
    // An empty priority, which makes Target leave out the touch component.
    constexpr std::optional<Priority> kPlain;
    const struct {
        const char* what;
        std::optional<Priority> under;
        std::optional<Priority> over;
        float overX;
        float touchX;
        const char* hit;
    } cases[] = {
        {"inside the radius", Priority::Normal, kPlain, 400, -70, "under"},
        {"beyond the radius", Priority::Normal, kPlain, 400, -90, ""},
        {"no radius without the component", kPlain, kPlain, 400, -55, ""},
        {"the nearer, left", Priority::Normal, Priority::Normal, 140, 65, "under"},
        {"the nearer, right", Priority::Normal, Priority::Normal, 140, 75, "over"},
        {"holding beats depth", Priority::Normal, Priority::Normal, 110, 45, "under"},
        {"depth when both hold", Priority::Normal, Priority::Normal, 20, 0, "over"},
        {"priority beats holding", Priority::High, Priority::Normal, 100, 70, "under"},
        {"low loses to plain", kPlain, Priority::Low, 0, 0, "under"},
        {"high beats plain from its radius", Priority::High, kPlain, 100, 70, "under"},
        {"a normal radius loses to plain", kPlain, Priority::Normal, 110, 45, "under"},
        {"normal and plain go by depth", kPlain, Priority::Normal, 20, 0, "over"},
    };
    // A square at 0 ends at 50 and its radius at 85, so a touch at -70 hits and one at -90 misses.
    // With squares at 0 and 140, a touch at 65 lies 15 from the left one and 25 from the right
    // one; at 75 the distances swap, and so does the winner.
    for (const auto& c : cases) {
        auto& layer = Layer();
        Target(layer, "under", 0, c.under);
        Target(layer, "over", c.overX, c.over);
        EXPECT_EQ(HitAt(c.touchX), c.hit) << c.what;
        // Squares left standing could take the touches of the next case.
        layer.Owner().Destroy();
    }
}

TEST_F(RadiusRaycasterTest, MarginsAreInTheGraphicsOwnUnitsAndMayComeFromTheRaycaster) {
    auto& layer = Layer();
    Node& target = Target(layer, "target", 0, std::nullopt).SetScale(2);
    // At scale 2 the point 115 is 57.5 of the square's own units from its centre, 7.5 outside its
    // edge; 125 is 12.5 outside. The raycaster's margin covers the first but not the second.
    EXPECT_EQ(HitAt(115), "");
    layer.m_globalRadiusOverload = true;
    EXPECT_EQ(HitAt(115), "target");
    EXPECT_EQ(HitAt(125), "");

    auto& touch = target.Add<TavrosiRadiusTouchUI>();
    touch.m_overloadGlobalTouchRadius = false;
    touch.UseInnerBorderOffset({.left = -30, .right = 20});
    // 155 is 77.5 own units, beyond the 50 + 20 that the right border gives, so the raycaster's
    // margin still adds to it. On the left 30 are taken away, which puts -65 outside.
    EXPECT_EQ(HitAt(155), "target");
    EXPECT_EQ(HitAt(-65), "");
}

TEST_F(RadiusRaycasterTest, AcrossCanvasesHoldingThePointBeatsDrawOrder) {
    auto& upper = Layer(2);
    Target(upper, "upper", 60, Priority::High);
    Target(Layer(1), "lower", 0, Priority::Normal);
    // The point 0 is 10 short of the upper square but inside the lower one, and that outweighs a
    // high priority on the canvas above; 30 lies inside both.
    EXPECT_EQ(HitAt(0), "lower");
    EXPECT_EQ(HitAt(30), "upper");

    upper.SetEnabled(false);
    EXPECT_EQ(HitAt(30), "lower");
    upper.SetEnabled(true);
    upper.Owner().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(30), "lower");
}

TEST_F(RadiusRaycasterTest, FlattenedTurnedAwayAndBlockedGraphicsAreNotHit) {
    auto& layer = Layer();
    Node& target = Target(layer, "target", 0, Priority::Normal).SetScale(0);
    EXPECT_EQ(HitAt(0), "");
    target.SetScale(1).SetTilt(180);
    EXPECT_EQ(HitAt(0), "");
    target.SetTilt(0);

    float wall = 100;
    // The blocker reads wall by reference, so the later assignment moves it. At distance 100 it
    // hides the graphic from the camera, while at 9000 it no longer does.
    TavrosiRadiusRaycaster::blockers3D = [&](const Ray&, float, std::int32_t) { return wall; };
    layer.blockingObjects = TavrosiRadiusRaycaster::BlockingObjects::All;
    EXPECT_EQ(HitAt(0), "target") << "an overlay is never blocked";
    layer.eventCamera = &Camera::Main();
    EXPECT_EQ(HitAt(0), "");
    wall = 9000;
    EXPECT_EQ(HitAt(0), "target");
}

}  // namespace
}  // namespace vidovaro
