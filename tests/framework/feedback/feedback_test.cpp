/*
 * Checks small pieces of feedback: a ticker, fades, collected icons, floating texts and a wobbling
 * button. Each test builds the nodes it needs, starts the motion and looks at it after a set time
 * or number of frames. The fade to black also guards scene changes: the scene may switch once the
 * overlay is opaque.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/overlay.h"
#include "engine/text/text.h"
#include "framework/feedback/buy_button_behavior.h"
#include "framework/feedback/fade_in.h"
#include "framework/feedback/fade_out_screen.h"
#include "framework/feedback/inform_scroll_text.h"
#include "framework/feedback/text_popup.h"
#include "framework/feedback/ui_vornel_diamond.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using FeedbackTest = test::EngineTest;

TEST_F(FeedbackTest, ATickerLineRisesStaysAndMakesWayForTheNext) {
    Node& bar = NewNode().SetSize({800, 100});
    Node& label = bar.AddChild("Label");
    auto& ticker = bar.Add<InformScrollText>();
    ticker.m_mainBar = bar;
    ticker.m_text = label.Add<Text>();
    // The callback sets the next line itself, while the old one is out of sight above the bar.
    ticker.SetCallBack([&] { ticker.SetText("Next"); });
    ticker.SetTimer(2);

    RunFrames(39);
    EXPECT_NEAR(label.Position().y, -125, 0.1f);
    RunFrames(60);
    EXPECT_EQ(label.Position().y, 0);
    // Stopping at the very frame of the change shows where the label is then: 125, as far above
    // its resting place as it was below.
    ASSERT_TRUE(RunUntil([&] { return ticker.m_text->GetText() == "Next"; }, 0.8));
    EXPECT_EQ(label.Position().y, 125);
}

TEST_F(FeedbackTest, ScenesSwitchOnlyUnderFullBlack) {
    for (const char* name : {"First", "Second"}) Scenes::Register(name, [](Node&) {});
    FadeOutScreen& fade = *FadeOutScreen::Instance();
    EXPECT_EQ(fade.LoadScene("", 2), 0);
    // The result is the time until black: at speed 2 a full fade takes 0.5 seconds.
    EXPECT_EQ(fade.LoadScene("First", 2), 0.5f);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("First"); }, 1));
    // The scene has just loaded, so the overlay must be fully opaque at this moment.
    EXPECT_EQ(Overlay::Items().at(0).color.a, 1);

    RunSeconds(fade.BeginFade(FadeOutScreen::kClearUp, 1) + 0.05);
    EXPECT_TRUE(Overlay::Items().empty());
    fade.LoadSceneAsync("Second", 1);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Second"); }, 1));
    EXPECT_TRUE(fade.IsFinished(FadeOutScreen::kDarken));
}

TEST_F(FeedbackTest, APanelFadesInThenOutAndDeactivates) {
    Node& panel = NewNode();
    panel.Add<UIFadeInAndOut>();
    RunSeconds(0.25);
    // The component provides the CanvasGroup itself. Its alpha passes one half twice: after 0.25
    // seconds on the way in and after 2.5 on the way out.
    EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 0.5f, 0.04f);
    RunSeconds(2.25);
    EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 0.5f, 0.04f);
    RunSeconds(0.55);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(FeedbackTest, AReusedIconBurstsWithinItsReachAndAlwaysArrives) {
    Node& node = NewNode().AddChild("Icon").SetSize({80, 80});
    auto& icon = node.Add<UIVornelDiamond>();
    const Vec2 start{400, -900};
    // The burst differs from flight to flight, so the limits are checked on twenty of them, all
    // with the same icon.
    for (int flight = 0; flight < 20; ++flight) {
        node.SetLocalPosition(start);
        icon.Collect(12.9f, 0);
        for (int frame = 0; frame < 21; ++frame) {
            RunFrames();
            // OnUpdate returns true on arrival, which must not happen during the burst.
            ASSERT_FALSE(icon.OnUpdate());
        }
        // The distance is taken for each axis alone: both must lie between about 105 and 300.
        const Vec2 burst = glm::abs(node.LocalPosition() - start);
        EXPECT_GE(std::min(burst.x, burst.y), 104.9f);
        EXPECT_LE(std::max(burst.x, burst.y), 300);
        ASSERT_TRUE(RunUntil([&] { return icon.OnUpdate(); }, 1.5));
        // The goal is the parent's origin, so the length of the local position is what is left of
        // the way.
        EXPECT_LE(glm::length(node.LocalPosition()), 15.01f);
    }
    // The 12.9 coins handed to Collect are cut to whole ones.
    EXPECT_EQ(icon.GetCoins(), 12);
}

TEST_F(FeedbackTest, FloatingTextsRiseAndVanishAndAFullPoolReusesItsFirst) {
    auto& pool = NewNode().Add<ZupTextPopupHandler>();
    for (int i = 0; i < 2; ++i) {
        Node& node = pool.Owner().AddChild("Popup");
        node.AddChild("Label").Add<Text>();
        pool.m_texts.emplace_back(node.Add<ZupTextPopup>());
    }
    RunFrames();
    // The third call finds both texts in use and takes the first again.
    for (const std::size_t expected : {0, 1, 0})
        EXPECT_EQ(&pool.ShowText({0, 0}, "+1", kWhite, 100), pool.m_texts[expected]);

    const Node& popup = pool.m_texts[0]->Owner();
    // The first text was restarted by the third call, so its time counts from there.
    RunSeconds(0.9);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_GT(popup.WorldPosition().y, 150);
    RunSeconds(0.15);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(FeedbackTest, OnlyAnActiveButtonWobblesAndItEndsUpright) {
    Node& button = NewNode().SetActive(false);
    auto& wobble = button.Add<BuyButtonBehavior>();
    // A start on an inactive button is dropped, not kept for later: activating it brings no
    // wobble.
    wobble.StartBehaviour();
    button.SetActive(true);
    RunFrames(4);
    EXPECT_EQ(button.Rotation(), 0);

    wobble.StartBehaviour();
    RunFrames(4);
    EXPECT_GT(button.Rotation(), 15);
    RunSeconds(1);
    EXPECT_EQ(button.Rotation(), 0);
    // One vibration for two starts, so the dropped one made none.
    EXPECT_EQ(m_vibrator.played.size(), 1U);
}

}  // namespace
}  // namespace vidovaro
