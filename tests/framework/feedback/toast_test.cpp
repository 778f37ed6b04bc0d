/*
 * Runs the shared toast through simulated time, on a minimal canvas whose builder is registered
 * before a test first asks for the instance.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/feedback/popup_text.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

Node& BuildPopUpCanvas(Node& parent) {
    Node& canvas = parent.AddChild("PopUpCanvas");
    Node& panel = canvas.AddChild("Panel");
    auto& popUp = canvas.Add<UIPopUp>();
    popUp.m_canvasGroup = panel.Add<CanvasGroup>();
    popUp.m_text = panel.Add<Text>();
    popUp.m_movHelper = panel.Add<ZupMovOnEnable>();
    popUp.m_movHelper->m_speedFactor = 0.1f;
    popUp.m_waitingIcon = canvas.AddChild("Waiting");
    return canvas;
}

class ToastTest : public test::EngineTest {
protected:
    ToastTest() { UIPopUp::SetPrefab(BuildPopUpCanvas); }
};

TEST_F(ToastTest, StaysTwoSecondsAfterItsDelayThenFadesOut) {
    UIPopUp& toast = UIPopUp::I();
    EXPECT_FALSE(toast.IsShowing());
    toast.Show("First", 0);
    toast.SetSpeedFactor(2);
    // Speed factor 2 halves the two-second stay, so at 1.05 s the toast no longer counts as
    // showing, but its fade has hardly begun.
    RunSeconds(1.05);
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_GT(toast.m_canvasGroup->alpha, 0.5f);

    toast.Show("Second", 1);
    // The second message runs at normal speed again: 1 s of delay plus 2 s of stay end at 3 s,
    // just after this check.
    RunSeconds(2.9);
    EXPECT_TRUE(toast.IsShowing());
    RunSeconds(1);
    EXPECT_FALSE(toast.m_movHelper->Owner().IsActive());
}

TEST_F(ToastTest, ADelayedHidingOfTheWaitingIconDoesNotEndALaterWait) {
    UIPopUp& toast = UIPopUp::I();
    EXPECT_FALSE(toast.IsWaitingIconShowing());
    toast.HideWaitingIcon(0.5f);
    toast.ShowWaitingIcon();
    RunSeconds(1);
    toast.HideWaitingIcon(0.5f);
    RunSeconds(0.4);
    // The hiding asked for before the icon was shown must have been dropped, or the icon would
    // already be gone.
    EXPECT_TRUE(toast.IsWaitingIconShowing());
    RunSeconds(0.2);
    EXPECT_FALSE(toast.IsWaitingIconShowing());
}

}  // namespace
}  // namespace vidovaro
