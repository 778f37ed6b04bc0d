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
    EXPECT_TRUE(stacked.CanTap("UIZupRateMenu/RateButton")) << stacked;
    for (const std::string& button : stacked.buttons)
        EXPECT_TRUE(button.starts_with("UIZupRateMenu/")) << button;

    player.Back();
    player.WaitForPageToClose("UIZupRateMenu");
    player.Press("UIZupMessageBox/PrimaryButton");
    player.Wait(1);
    player.Tap("TavrosiRatePopup/ExitButton");
    player.Wait(1);
    EXPECT_TRUE(player.State().HasPage("TavrosiRatePopup")) << "the text popup lies over it";

    player.Press("UITextPopupMenu/GotItButton");
    EXPECT_EQ(player.GetInt(kRatedKey), 0);
    player.Press("TavrosiRatePopup/RateButton");
    player.WaitForPageToClose("TavrosiRatePopup");
    player.Restart();
    EXPECT_EQ(player.GetInt(kRatedKey), 1);
}

}  // namespace
}  // namespace vidovaro::test
