/*
 * Taps the buttons of the haptics panel on a bare canvas and reads from the test's vibrator what
 * was played.
 */
#include "content/dormant/haptics_panel.h"

#include "engine/graphics/canvas.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace vidovaro::content {
namespace {

using HapticsPanel = test::EngineTest;

TEST_F(HapticsPanel, ItsButtonsVibrateUntilItsToggleTurnsThemOff) {
    Node& canvas = NewNode().Stretch();
    canvas.Add<Canvas>();
    canvas.Add<CanvasRaycaster>();
    const Node& panel = AddHapticsPanel(canvas);
    const Node& toggle = *panel.FindDescendant("ToggleButton");
    RunFrames();

    Tap(*panel.FindDescendant("heavy"));
    Tap(toggle);
    Tap(*panel.FindDescendant("light"));
    // Only "heavy" was tapped before the toggle, so the one entry is its 80 milliseconds; the
    // later tap on "light" added nothing.
    ASSERT_EQ(m_vibrator.played.size(), 1U);
    EXPECT_EQ(m_vibrator.played[0].steps.at(0).millis, 80);
    EXPECT_EQ(toggle.GetInChildren<Text>()->GetText(), "TURN ON");
}

}  // namespace
}  // namespace vidovaro::content
