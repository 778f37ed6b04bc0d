/*
 * Plays the rewards for signing in, staying online, opening chests and swapping coins, and checks
 * by the balances that each pays what it should and only once. Wait lets time pass within a
 * launch, while Skip moves the clock on by a day between launches. Press waits for its button to
 * come, so a CanTap check just before it shows that the button was not there yet.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr const char* kSignInDay = "CONSECUTIVE_DAYS";
constexpr const char* kFlyingChest = "FlyingChestButton";

/// As after the first few spins, with no tutorial to come.
void StartPastTheFirstWins(Player& player) {
    // A test with keys of its own, such as PENDING_REWARDS, sets them before calling this, because
    // ReturnToMachine already plays the game.
    player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_PP", std::int64_t{0});
    player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_AM", std::int64_t{0});
    player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
    ReturnToMachine(player);
}

void CollectPopup(Player& player) {
    player.Press("UIPPAdd/CollectButton");
    player.WaitForPageToClose("UIPPAdd");
}

// The first launch offers nothing to claim. Each later one brings up the sign-in by itself, and
// the clock moves on a day after each claim.
TEST(SignInPlay, EachDayFromTheSecondLaunchPaysOnceAndTheTrackStartsOverAfterTheSeventh) {
    Player player;
    StartPastTheFirstWins(player);
    player.Press("UIOverlay/DailyRewardButton");
    player.Wait(1);
    EXPECT_FALSE(player.State().CanTap("ClaimButton"));

    for (int day = 1; day <= 8; ++day) {
        player.Restart();
        player.Press("UISignAM/ClaimButton");
        player.WaitForPage("UIPPAdd");
        // The second day's popup is never collected: the game dies while it is open. The balance
        // must still be 1.5 * 2 = 3 afterwards, so the reward may not depend on the popup's
        // button. The page is then opened by hand, so that its claim button can be looked for.
        if (day == 2) {
            Crash(player);
            ReturnToMachine(player);
            player.Press("UIOverlay/DailyRewardButton");
        } else {
            CollectPopup(player);
        }
        player.Wait(3);
        player.Shot(Format("sign_in_after_day_{0}", day));
        EXPECT_FALSE(player.State().CanTap("ClaimButton"));
        // The eighth claim is day 1 of a new track, yet the balance keeps growing, to 1.5 * 8 =
        // 12. Multiples of 1.5 are exact in a double, so comparing with EXPECT_EQ is sound.
        EXPECT_EQ(player.GetInt(kSignInDay), day == 8 ? 1 : day);
        EXPECT_EQ(Balance(player, "Pearl"), 1.5 * day);
        player.Skip(kDay);
    }
}

TEST(SignInPlay, AfterTheSeventhDayTheFirstIsTheNext) {
    Player player;
    player.Set(kSignInDay, std::int64_t{7});
    ReturnToMachine(player);
    player.Open("UIDailyRewardList");
    player.Wait(1);
    EXPECT_TRUE(player.State().Shows("CLAIM DAY 1"));
}

TEST(SignInPlay, FourOnlineRewardsComeInARunAndTheTimerNeverShowsSixtySeconds) {
    Player player;
    StartPastTheFirstWins(player);
    player.Press("UIOverlay/DailyRewardButton");
    player.WaitUntil([](const GameState& state) { return state.Shows("04:01"); }, 60);
    // Thirty looks 0.1 seconds apart cover three seconds from 04:01, and so the passing of the
    // full minute, where a wrongly rounded timer would show 60 seconds.
    for (int look = 0; look < 30; ++look) {
        EXPECT_FALSE(player.State().Shows(":60"));
        player.Wait(0.1);
    }
    // About 238 seconds are left after the looks, so some 8 remain after this wait: the first
    // reward is near but not yet there.
    player.Wait(230);

    for (int reward = 1; reward <= 4; ++reward) {
        EXPECT_FALSE(player.State().CanTap("ClaimAMButton"));
        player.Press("ClaimAMButton");
        CollectPopup(player);
        EXPECT_EQ(Balance(player, "Amber"), reward);
        // Stops short of the next reward, so that the check at the top of the loop still finds the
        // button out of reach. After the fourth reward this wait and the 30 seconds below make
        // 315, and no fifth may come.
        player.Wait(285);
    }
    player.Wait(30);
    player.Shot("online_rewards_done");
    EXPECT_FALSE(player.State().CanTap("ClaimAMButton"));
    EXPECT_TRUE(player.State().Shows("--:--"));
}

TEST(ChestsPlay, TheCountdownChestAlternatesAndAMissedOneTakesItsTurn) {
    Player player;
    StartPastTheFirstWins(player);
    const auto openChestFor = [&](const char* currency) {
        const double before = Balance(player, currency);
        player.Press("UIHud/CountDownButton", 40);
        player.Wait(25);
        CollectPopup(player);
        EXPECT_GT(Balance(player, currency), before) << currency;
    };
    openChestFor("Pearl");
    openChestFor("Amber");
    // Nobody taps during these 55 seconds, so the Pearl chest whose turn it was comes and goes.
    // The next one must therefore be Amber again.
    player.Wait(55);
    EXPECT_FALSE(player.State().CanTap("CountDownButton"));
    openChestFor("Amber");
}

TEST(ChestsPlay, TheFlyingChestPaysOnceForItsVideoAlsoAcrossAKill) {
    for (const bool killed : {false, true}) {
        Player player;
        StartPastTheFirstWins(player);
        EXPECT_FALSE(player.State().CanTap(kFlyingChest));
        player.Press(kFlyingChest);
        player.Press("CloseVideoButton");
        // Long enough for the close to be under way, but short enough that the crash strikes
        // before the game has settled. With or without the crash exactly one Pearl must be there.
        player.Wait(0.05);
        if (killed) Crash(player);
        ReturnToMachine(player);
        EXPECT_EQ(Balance(player, "Pearl"), 1) << killed;
        EXPECT_FALSE(player.State().CanTap(kFlyingChest));
    }
}

TEST(ChestsPlay, WithoutAVideoTheFlyingChestPaysNothingAndComesAgain) {
    for (const std::string fault : {"load", "show"}) {
        Player player({.settings = R"({"mediationFault": ")" + fault + R"("})"});
        StartPastTheFirstWins(player);
        // The second visit shows that a chest whose video failed is not used up: it comes again,
        // and again pays nothing.
        for (int visit = 0; visit < 2; ++visit) {
            player.Press(kFlyingChest);
            player.Wait(0.5);
            EXPECT_TRUE(player.State().Shows("ADS NOT AVAILABLE!")) << fault;
            player.Press("GotItButton");
            player.Wait(1);
            EXPECT_FALSE(player.State().HasPage("UIPPAdd")) << fault;
            EXPECT_EQ(Balance(player, "Pearl"), 0) << fault;
        }
    }
}

TEST(ChestsPlay, ASpinWaitsBeneathTheShop) {
    Player player;
    player.Set("PENDING_REWARDS", R"([{"kind":"spin","amount":1,"cause":"Attack Attack Attack"}])");
    player.Press("UIHud/CoinBar");
    player.Wait(10);
    // Ten seconds would be ample for the pending spin to open its page. It has to hold back until
    // the shop is closed.
    EXPECT_EQ(player.State().pages.front(), "UIBuyPP");
    player.Press("UIBuyPP/BackButton");
    player.WaitForPage("UIAttack");
}

TEST(ChestsPlay, TheShopSwapsCoinsForPearlsWhileTheyLast) {
    Player player;
    // Enough for one swap only: it takes 32,000 coins and leaves 8,000, so the second attempt is
    // refused and the balance stays at one Pearl.
    player.Set("PENDING_REWARDS", R"([{"kind":"coins","amount":40000,"cause":"test"}])");
    StartPastTheFirstWins(player);
    player.Press("UIHud/CoinBar");
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.Wait(3);
        player.Press("UIBuyPP/PPItemButton");
    }
    player.Wait(0.5);
    EXPECT_TRUE(player.State().Shows("Not enough coins"));
    EXPECT_EQ(Coins(player), 8000);
    EXPECT_EQ(Balance(player, "Pearl"), 1);

    player.Wait(3);
    player.Press("UIBuyPP/PearlButton");
    player.Press("TavrosiRedeemCashPage/WalletExitButton");
    player.Press("UIBuyPP/BackButton");
    player.WaitForPageToClose("UIBuyPP");
}

TEST(DormantEarnersPlay, OnlyTheFirstLuckyChestIsFreeAndThePageClosesWhenAllAreOpen) {
    // The second settings switch the prizes off, so the free chest has to pay something in that
    // case too.
    for (const char* settings : {"{}", R"({"rewardRulesHost": "127.0.0.1:9"})"}) {
        Player player({.settings = settings});
        player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
        player.Wait(5);
        player.Open("UILuckyReward");
        player.WaitUntil([](const GameState& state) { return state.Shows("Pick a chest!"); });
        // Adds up unlike units, which is good enough here, as the sum only has to show whether
        // anything was gained.
        const auto wealth = [&] {
            return Balance(player, "Pearl") + Balance(player, "Amber") + static_cast<double>(Coins(player));
        };
        player.Press("UILuckyReward/ChestButton[1]");
        player.Wait(3);
        const double afterFreePick = wealth();
        EXPECT_GT(afterFreePick, 0) << settings;
        for (int chest = 2; chest <= 6; ++chest) {
            player.Tap(Format("UILuckyReward/ChestButton[{0}]", chest));
            player.Wait(2);
            // The offer's page is named by whatever lies in front, as it need not be the same for
            // each chest. Declining must leave the wealth as it was after the free pick.
            player.Press(player.State().pages.front() + "/NoThanksButton");
            player.Wait(1);
        }
        player.WaitForPageToClose("UILuckyReward");
        EXPECT_EQ(wealth(), afterFreePick) << settings;
    }
}

// With prizes, day 2 pays 1.5 Amber and no coins. Without them it pays 4,000 coins and no Amber.
TEST(DormantEarnersPlay, TheOlderSignInPaysItsDayOrCoinsWhenPrizesAreOff) {
    for (const bool prizes : {true, false}) {
        Player player({.settings = prizes ? "{}" : R"({"rewardRulesHost": "127.0.0.1:9"})"});
        player.Set(kSignInDay, std::int64_t{2});
        player.Wait(5);
        player.Open("UISign");
        player.Press("UISign/ClaimButton");
        player.WaitForPageToClose("UISign");
        EXPECT_EQ(Balance(player, "Amber"), prizes ? 1.5 : 0);
        EXPECT_EQ(Coins(player), prizes ? 0 : 4000);
    }
}

}  // namespace
}  // namespace vidovaro::test
