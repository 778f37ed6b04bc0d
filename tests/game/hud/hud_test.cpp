/*
 * Follows the numbers and overlays shown over the game: rolling counters, stars and shields in
 * flight, and the tutorial's hand and bar. Tests on the launched game ask PassesTutorialGate which
 * buttons may be pressed at that moment. They run time between steps because flights, pages and
 * taps take a while to settle.
 */
#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/graphics/canvas_group.h"
#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/coin_text.h"
#include "game/hud/counter_motion.h"
#include "game/hud/ui_hud.h"
#include "game/hud/ui_overlay.h"
#include "game/player/game_user_data.h"
#include "game/tutorial/tut_page.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

TEST(RollingNumber, ReachesAnyTargetInItsTimeWithoutPassingIt) {
    RollingNumber number(1.5);
    for (const int target : {1, 8, 7, std::numeric_limits<int>::max(), 0}) {
        // The list form of minmax returns copies, so the bounds stay those from before the number
        // starts to move.
        const auto [low, high] = std::minmax({number.Shown(), target});
        // 91 frames are 1.517 seconds, just over the 1.5 allowed.
        for (int frame = 0; frame < 91; ++frame) {
            number.Follow(target, 1.0f / 60);
            ASSERT_TRUE(number.Shown() >= low && number.Shown() <= high);
        }
        EXPECT_EQ(number.Shown(), target);
    }
}

TEST(CoinFormats, CountersWriteWholeAmountsLikeEveryOtherCoinText) {
    for (const char* format : {CoinText::DIGIT_FORMAT, ChipText::DIGIT_FORMAT}) {
        EXPECT_EQ(Format(format, 1234567), "1,234,567");
        EXPECT_EQ(Format(format, 1234567), CoinText::DigitFormat(1234567));
    }
}

class Hud : public test::GameTest {};

TEST_F(Hud, AFlightThatAnotherCutsShortStillPays) {
    Launch(Prizes::Off);
    for (int i = 0; i < 5; ++i) {
        UIOverlay::I->AddStar(Screen::Size() / 2.0f);
        UIOverlay::I->AddShield(Screen::Size() / 2.0f);
        RunSeconds(0.2);
    }
    // A new star ends the flight before it, which is paid all the same; after one second the fifth
    // is still on its way.
    EXPECT_EQ(TavrosiGameUserData::GetTotalStar(), 4);
    RunSeconds(2);
    EXPECT_EQ(TavrosiGameUserData::GetTotalStar(), 5);
    // Five shields were sent too, but the count settles at three.
    EXPECT_EQ(TavrosiGameUserData::GetShields(), 3);
}

TEST_F(Hud, TheHandLetsOnlyThePearlWalletBePressedAndShowsOnce) {
    Launch(Prizes::On);
    UIHud& hud = *FindPage<UIHud>();
    hud.ShowTUT();
    EXPECT_FALSE(SlotMachine::I->CanSpin());
    EXPECT_FALSE(PassesTutorialGate(*hud.Owner().FindDescendant("AmberButton")->Get<Button>()));
    EXPECT_TRUE(IsTutorialShowing());

    EXPECT_TRUE(PassesTutorialGate(*hud.m_ppButton));
    // The pearl button has passed the gate, so asking again brings no hand back.
    hud.ShowTUT();
    EXPECT_FALSE(IsTutorialShowing());
}

TEST_F(Hud, TheHandWaitsUnseenWhileAPageCoversItsButton) {
    // Such as a reward popup collected over the puzzle page, which the top bar lies under.
    Launch(Prizes::On);
    UIHud& hud = *FindPage<UIHud>();
    const Button& amber = *hud.Owner().FindDescendant("AmberButton")->Get<Button>();
    EnablePage<TavrosiGetPuzzlePage>();
    RunSeconds(1);
    hud.ShowTUT();
    RunFrames();
    const Button& exit =
        *FindPage<TavrosiGetPuzzlePage>()->Owner().FindDescendant("ExitButton")->Get<Button>();
    // The covering page stays usable: its exit button can be clicked, and the hand is fully
    // transparent until the page has closed.
    EXPECT_TRUE(TavrosiTUTPage::I->m_handler->CanClickButton(exit));
    EXPECT_EQ(CanvasGroup::InheritedAlpha(*TavrosiTUTPage::I->m_handler->m_handRect), 0);

    EnablePage<TavrosiGetPuzzlePage>(false);
    RunSeconds(1);
    EXPECT_FALSE(PassesTutorialGate(amber));
    EXPECT_GT(CanvasGroup::InheritedAlpha(*TavrosiTUTPage::I->m_handler->m_handRect), 0);
    EXPECT_TRUE(PassesTutorialGate(*hud.m_ppButton));
}

TEST_F(Hud, TheTutorialBarBlocksEveryButtonAndYieldsToATapAfterASecond) {
    Launch(Prizes::On);
    TavrosiTUTPage::I->m_handler->ShowBarAndClick("Hint", {50, 0});
    RunSeconds(0.5);
    // Half a second is too early for a tap to count; the one after 2.5 seconds closes the bar.
    Tap(Vec2{0, 100});
    RunSeconds(2);
    EXPECT_FALSE(PassesTutorialGate(*FindPage<UIHud>()->m_ppButton));

    Tap(Vec2{0, 100});
    EXPECT_TRUE(RunUntil([] { return !IsTutorialShowing(); }, 2));
}

}  // namespace
}  // namespace vidovaro
