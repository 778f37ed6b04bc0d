/*
 * Checks how popups lie over one another and over the game: the top page alone takes touches, and
 * what it covers waits until it is gone. The first test piles up four pages and takes them away
 * from the top down; the second lets an attack lead to the rating and makes sure that nothing
 * beneath goes on meanwhile.
 */
#include <gtest/gtest.h>

#include "play/player.h"

namespace vidovaro::test {
namespace {

constexpr const char* kRatedKey = "ZUP_QX_GAME_101__RATED";
constexpr double kStartUpSeconds = 5;

TEST(StockPages, StackBlockThoseBelowAndCloseByTouch) {
    Player player;
    player.Wait(kStartUpSeconds);
    player.Open("TavrosiRatePopup");
    player.Press("TavrosiRatePopup/StarButton1[2]");
    player.Wait(1);
    player.Shot("rating");

    player.Open("UITextPopupMenu");
    player.Open("UIZupMessageBox");
    player.Open("UIZupRateMenu");
    player.Wait(1);
    const GameState stacked = player.State();
    // Without this the loop below would also pass on a screen with no buttons at all.
    EXPECT_TRUE(stacked.CanTap("UIZupRateMenu/RateButton")) << stacked;
    for (const std::string& button : stacked.buttons)
        EXPECT_TRUE(button.starts_with("UIZupRateMenu/")) << button;

    // Back has to close the topmost page and leave the three below it open.
    player.Back();
    player.WaitForPageToClose("UIZupRateMenu");
    player.Press("UIZupMessageBox/PrimaryButton");
    player.Wait(1);
    // Tap touches the place at once, while Press would wait for the button to become reachable.
    // The touch must land on the text popup and not close the rating.
    player.Tap("TavrosiRatePopup/ExitButton");
    player.Wait(1);
    EXPECT_TRUE(player.State().HasPage("TavrosiRatePopup")) << "the text popup lies over it";

    player.Press("UITextPopupMenu/GotItButton");
    // Choosing stars alone must not count as having rated; RateButton stores that, and the value
    // has to outlast the restart.
    EXPECT_EQ(player.GetInt(kRatedKey), 0);
    player.Press("TavrosiRatePopup/RateButton");
    player.WaitForPageToClose("TavrosiRatePopup");
    player.Restart();
    EXPECT_EQ(player.GetInt(kRatedKey), 1);
}

TEST(StockPages, TheRatingAfterAnAttackIsAloneOverTheGameWhichWaitsForIt) {
    Player player;
    player.Wait(kStartUpSeconds);
    // Auto-spin, which the attack interrupts and which must not go on under the rating.
    player.Do("down UISlotMachine/SpinButton");
    player.Wait(1);
    player.Do("up");
    player.Open("UIAttack");
    player.Wait(1);
    player.Press("UIAttack/StopButton");
    // Prizes are on for this player, so a cash popup comes between the attack and the rating.
    player.Press("UIPPAdd/CollectButton");
    player.WaitForPage("TavrosiRatePopup");
    player.Wait(1);

    const GameState rating = player.State();
    // The first page in the list is the one on top.
    EXPECT_EQ(rating.pages.front(), "TavrosiRatePopup");
    for (const std::string& button : rating.buttons)
        EXPECT_TRUE(button.starts_with("TavrosiRatePopup/")) << button;
    // Neither the attack's result bar nor the quest it completed is drawn over the question.
    EXPECT_FALSE(rating.Shows("You bombed")) << rating;
    EXPECT_FALSE(rating.Shows("Quest complete")) << rating;

    // A press where the result bar's OK would be closes nothing, and the machine spins no more.
    const auto chips = player.GetInt("CHIPS_NUMBER");
    player.Do("down 270 893");
    player.Do("up");
    // Long enough for auto-spin to take chips if it were still running, which the unchanged chip
    // count rules out.
    player.Wait(10);
    const GameState later = player.State();
    EXPECT_EQ(later.pages.front(), "TavrosiRatePopup") << later;
    EXPECT_TRUE(later.HasPage("UIAttack")) << later;
    EXPECT_EQ(player.GetInt("CHIPS_NUMBER"), chips);
}

}  // namespace
}  // namespace vidovaro::test
