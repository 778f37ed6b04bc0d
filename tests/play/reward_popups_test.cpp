/*
 * Checks when the popups that follow a win, and the welcome gift, credit a wallet: on a free
 * collect, after a watched video, or at the next launch if the game was killed first. Each test
 * starts from a new Player, waits for the wallets to be drawn, brings up a popup and leaves it in
 * a different way. Most then relaunch and read the balance again, so that a lost or doubled
 * payment shows.
 */
#include <gtest/gtest.h>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

// Waits for a wallet to read zero, so it suits a player who has not won anything yet.
void WaitForTheWallets(Player& player) {
    player.WaitUntil([](const GameState& state) { return state.Shows("0.00ct"); }, 30, "the wallets");
}

void SpinUpAPopup(Player& player) {
    WaitForTheWallets(player);
    player.Press("SpinButton");
    player.WaitForPage("UIPPAdd");
}

/// The second of the first spins wins Amber, which asks for a video once the free wins are used up.
void StartTheVideoForAmber(Player& player) {
    player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_PP", std::int64_t{0});
    player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_AM", std::int64_t{0});
    // One spin counted as done makes the next one the second.
    player.Set("PP_SPIN_COUNT", std::int64_t{1});
    SpinUpAPopup(player);
    player.Press("UIPPAdd/CollectWithAdButton");
    player.Wait(1);
}

// The wait at the end gives a reward owed from the last run time to be paid before the balance is
// read.
void Relaunch(Player& player) {
    player.Kill();
    player.Restart();
    player.WaitForPage("UISlotMachine");
    player.Wait(3);
}

TEST(RewardPopupPlay, TheFirstSpinsPearlsAreCollectedFreeOfCharge) {
    Player player;
    SpinUpAPopup(player);
    player.Wait(1.5);
    player.Shot("cash_popup_free");
    EXPECT_FALSE(player.State().CanTap("NoThanksButton"));
    EXPECT_EQ(Balance(player, "Pearl"), 0);

    player.Press("UIPPAdd/CollectButton");
    player.WaitForPageToClose("UIPPAdd");
    const double won = Balance(player, "Pearl");
    EXPECT_GT(won, 0);
    Relaunch(player);
    EXPECT_EQ(Balance(player, "Pearl"), won);
}

TEST(RewardPopupPlay, AFreeRewardLeftUncollectedIsPaidOnceAtTheNextLaunch) {
    Player player;
    SpinUpAPopup(player);
    Relaunch(player);
    const double won = Balance(player, "Pearl");
    EXPECT_GT(won, 0);
    Relaunch(player);
    EXPECT_EQ(Balance(player, "Pearl"), won);
}

TEST(RewardPopupPlay, AWatchedVideoPaysTheSameWhenTheGameIsKilledBeforeTheCollect) {
    // This player collects undisturbed and sets the amount that the killed one, prepared in the
    // same way, must receive.
    Player patient;
    StartTheVideoForAmber(patient);
    patient.Press("CloseVideoButton");
    patient.WaitForPageToClose("UIPPAdd");
    const double won = Balance(patient, "Amber");
    EXPECT_GT(won, 0);

    Player killed;
    StartTheVideoForAmber(killed);
    killed.Press("CloseVideoButton");
    killed.Wait(0.05);
    // Nothing may be paid yet, or the kill would come too late to test anything.
    ASSERT_EQ(Balance(killed, "Amber"), 0);
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch(killed);
        EXPECT_EQ(Balance(killed, "Amber"), won);
    }
}

TEST(RewardPopupPlay, AVideoThatFailsPaysNothingAndLeavesTheChoiceOpen) {
    Player player({.settings = R"({"mediationFault": "show"})"});
    StartTheVideoForAmber(player);
    player.Shot("cash_popup_video");
    player.Press("GotItButton");
    player.Press("UIPPAdd/NoThanksButton");
    player.WaitForPageToClose("UIPPAdd");
    Relaunch(player);
    EXPECT_EQ(Balance(player, "Amber"), 0);
}

TEST(RewardPopupPlay, TheWelcomeGiftPaysPearls) {
    Player player;
    WaitForTheWallets(player);
    player.Open("UIPPNewbieGift");
    player.Press("UIPPNewbieGift/CollectButton");
    player.WaitForPageToClose("UIPPNewbieGift");
    EXPECT_GT(Balance(player, "Pearl"), 0);
}

}  // namespace
}  // namespace vidovaro::test
