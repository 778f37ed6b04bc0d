/*
 * Plays whole scenarios against the slot machine through a Player, which presses, waits, kills and
 * relaunches the game, and judges them by stored values and texts on the screen. Much of it turns
 * on the ledger of owed rewards: a test starts a win or a payment, ends the game while it is under
 * way and checks after the next launch that it was paid once. OweSpin writes such a debt by hand
 * to force a known result, while PlayUntilSeen lets auto-spin run until the wanted results have
 * come up by luck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr const char* kSpin = "UISlotMachine/SpinButton";
constexpr const char* kChips = "CHIPS_NUMBER";
constexpr const char* kVideosWatched = "DATAUPLOADMore_show_ad_number";
constexpr const char* kLedger = "PENDING_REWARDS";
// Reward rules that cannot be fetched keep the cash popups away, so the chip counts below depend
// on the machine alone.
const PlayerOptions kPrizesOff{.settings = R"({"rewardRulesHost": "127.0.0.1:9"})"};

void WaitForMachine(Player& player) {
    player.WaitUntil([](const GameState& state) { return state.CanTap(kSpin); }, 30, "the slot machine");
}

/// Before the first frame: the launch then begins with a spin that lands on three of `symbol`.
void OweSpin(Player& player, const std::string& symbol, const std::string& kind = "spin") {
    // For "Chip" this stores one entry of kind "spin", amount 1 and cause "Chip Chip Chip". It has
    // to be in place before anything waits, or the launch has already looked for debts.
    player.Set(kLedger, R"([{"kind":")" + kind + R"(","amount":1,"cause":")" + symbol + " " + symbol + " " +
                            symbol + R"("}])");
}

// Compares whole texts, where GameState::Shows accepts a part: "1,100,000" does not count as
// "100,000" here.
bool ShowsExactly(const GameState& state, const std::string& text) {
    return std::ranges::count(state.texts, text) > 0;
}

void StartAutoSpin(Player& player) {
    WaitForMachine(player);
    // Holding the button, rather than pressing it, is what starts auto-spin, so the finger stays
    // down for 0.7 seconds before it lifts.
    player.Do(std::string("down ").append(kSpin));
    player.Wait(0.7);
    player.Do("up");
}

/// Plays attacks and raids as they come, until each of `texts` has shown and the player is back home.
void PlayUntilSeen(Player& player, std::set<std::string> texts) {
    // The condition also does the playing: at every look it strikes off the texts on screen and
    // taps whichever listed buttons can be reached. Texts may therefore show at different times,
    // and a text must match an entry in full to strike it off.
    const auto isDone = [&](const GameState& state) {
        for (const std::string& text : state.texts) texts.erase(text);
        for (const char* button : {"UIOverlay/OkButton", "UIAttack/StopButton", "SafeBoxButton1",
                                   "SafeBoxButton2", "SafeBoxButton3", "SafeBoxButton4"}) {
            if (state.CanTap(button)) player.Tap(button);
        }
        // `state` was taken before the taps, so a page that a tap closes is seen to be gone at a
        // later look.
        return texts.empty() && !state.HasPage("UIAttack") && !state.HasPage("UIRaid");
    };
    player.WaitUntil(isDone, 900, "the wanted results");
}

TEST(SlotMachinePlay, ANewPlayerWinsEveryKindCollectsQuestsAndFindsItAllAgain) {
    Player player(kPrizesOff);
    StartAutoSpin(player);
    PlayUntilSeen(player,
                  {"STOP", "20,000", "90,000", "ATTACK!", "RAID!", "SHIELD", "CHIPS", "Quest complete!"});
    // Auto-spin is still running. Without chips it has to stop by itself, which the button shows
    // by changing from "STOP" back to "SPIN".
    player.Set(kChips, 0);
    PlayUntilSeen(player, {"SPIN"});
    // An empty ledger means that no reward is still on its way. A late payment would otherwise
    // spoil the chip count taken below as the baseline.
    player.WaitUntil([&](const GameState&) { return !player.Get(kLedger); });
    player.Wait(3);
    PlayUntilSeen(player, {"Quests"});

    const auto chips = player.GetInt(kChips);
    player.Press("DailyQuestButton");
    player.Press("Quest[1]/CollectDailyButton");
    player.Wait(4);
    EXPECT_EQ(player.GetInt(kChips), chips + 10);
    player.Shot("quests");
    player.Press("CollectAllButton");
    // Short enough that the collected chips are still owed when the game dies, so the next launch
    // has to pay them.
    player.Wait(0.3);
    Crash(player);
    player.Press("DailyQuestButton");
    player.Wait(1);
    // Counted from the baseline: 10 for the first quest and 5 each for two more make 20. Further
    // quests may have been finished by then, hence "at least".
    EXPECT_GE(player.GetInt(kChips), chips + 20) << "the raid and the attack pay 5 each";
    EXPECT_FALSE(player.State().CanTap("CollectDailyButton"));
    EXPECT_FALSE(player.State().CanTap("CollectAllButton"));

    WatchVideo(player, "ResetNowAdButton");
    // The fresh quest list is recognised by this quest's text, and its button then has to lead to
    // the upgrade page.
    player.WaitUntil([](const GameState& state) { return state.Shows("Use 20 chips"); });
    player.Press("Quest[3]/GoDailyButton");
    player.WaitForPage("UIUpgrade");
}

TEST(SlotMachinePlay, APressSpinsOnceAndASecondPressEndsAutoSpin) {
    Player player(kPrizesOff);
    player.Press(kSpin);
    player.Wait(0.3);
    player.Tap(kSpin);
    player.Wait(0.5);
    // A new player has 50 chips. The first press takes one, and the tap 0.3 seconds later, while
    // the reels turn, must not take another.
    EXPECT_EQ(player.GetInt(kChips), 49);

    StartAutoSpin(player);
    EXPECT_TRUE(player.State().Shows("STOP"));
    player.Tap(kSpin);
    player.Wait(0.1);
    EXPECT_FALSE(player.State().Shows("STOP"));
}

TEST(SlotMachinePlay, ChipsComeBackForAVideoAndByTheClock) {
    Player player(kPrizesOff);
    player.Set(kChips, 0);
    player.Press(kSpin);
    WatchVideo(player, "UIGetMoreChips/WatchAdsButton");
    // WatchVideo returns 0.4 seconds after the close, before the 5 chips land. If they had landed
    // already, the crash below would prove nothing about owed chips.
    ASSERT_EQ(player.GetInt(kChips), 0) << "the chips are still in flight";
    Crash(player);
    WaitForMachine(player);
    EXPECT_EQ(player.GetInt(kChips), 5);

    player.Quit();
    player.Skip(3600);
    player.Restart();
    player.Wait(8);
    // The 5 chips from the video plus one gift of 10. An hour away must not add up to several
    // gifts.
    EXPECT_EQ(player.GetInt(kChips), 15) << "one gift, however long the game was closed";

    // Sets the clock back by about 115 days. Ten minutes and a second later the next gift must be
    // there, 15 + 10 = 25, though the last one now lies far in the future.
    player.Skip(-1e7);
    player.Wait(1);
    player.Skip(601);
    player.Wait(4);
    EXPECT_EQ(player.GetInt(kChips), 25) << "a clock set back does not hold the next one up";
}

TEST(SlotMachinePlay, AVideoThatDoesNotLoadOrShowPaysNothingAndLeavesTheOfferOpen) {
    // "load" means that no video arrives, "show" that one arrives but cannot be played. A message
    // has to be dismissed in the second case before the offer beneath can be reached again.
    for (const std::string fault : {"load", "show"}) {
        Player player({.settings = R"({"mediationFault": ")" + fault + R"("})"});
        player.Set(kChips, 0);
        player.Press(kSpin);
        player.Wait(1);
        player.Press("WatchAdsButton");
        player.Wait(4);
        const GameState state = player.State();
        EXPECT_EQ(player.GetInt(kChips), 0) << fault;
        EXPECT_EQ(state.Shows("ADS NOT AVAILABLE!"), fault == "show") << "a failed video says so";
        if (fault == "show") player.Press("GotItButton");
        player.Wait(1);
        EXPECT_TRUE(player.State().CanTap("UIGetMoreChips/WatchAdsButton")) << fault;
    }
}

TEST(SlotMachinePlay, AVideoClosedAfterMoreThanAMinuteGivesItsChips) {
    Player player(kPrizesOff);
    player.Set(kChips, 0);
    player.Press(kSpin);
    player.Press("UIGetMoreChips/WatchAdsButton");
    player.Wait(61);
    player.Press("CloseVideoButton");
    player.Wait(3);
    EXPECT_EQ(player.GetInt(kChips), 5);
    EXPECT_EQ(player.GetInt(kVideosWatched), 1);
    EXPECT_FALSE(player.State().HasPage("UIGetMoreChips"));
}

TEST(SlotMachinePlay, AKillJustAfterAVideoClosesLosesNeitherItsCountNorItsChips) {
    Player player(kPrizesOff);
    // Gathers whether the video was counted before the kill. Both answers must turn up, or the 40
    // kills all fell on one side of the moment under test.
    std::set<bool> outcomes;
    // The close takes a few frames to reach the game, and its answer a few more.
    for (int frames = 1; frames <= 40; ++frames) {
        WaitForMachine(player);
        // One player goes through all rounds, so the video count keeps growing and a round is
        // judged by its increase.
        const std::int64_t watched = player.GetInt(kVideosWatched);
        player.Set(kChips, 0);
        player.Press(kSpin);
        player.Press("UIGetMoreChips/WatchAdsButton");
        KillAfterTheVideoCloses(player, frames);
        WaitForMachine(player);
        player.Wait(3);
        const std::int64_t counted = player.GetInt(kVideosWatched) - watched;
        // Count and chips must agree: 0 chips if the video was not counted, 5 if it was. Chips
        // without a count, or a count without chips, fail.
        EXPECT_EQ(player.GetInt(kChips), 5 * counted) << "killed in frame " << frames;
        outcomes.insert(counted > 0);
    }
    EXPECT_EQ(outcomes.size(), 2) << "killed both before the count and after it";
}

TEST(SlotMachinePlay, ASpinIsPaidOnceWheneverTheGameEnds) {
    // Eleven kills, from 0.1 to 4.6 seconds after the machine is ready, fall in different stages
    // of the spin and its payment.
    for (double seconds = 0.1; seconds < 5; seconds += 0.45) {
        Player player(kPrizesOff);
        OweSpin(player, "Chip");
        WaitForMachine(player);
        player.Wait(seconds);
        Crash(player);
        player.Wait(10);
        // 50 chips to start with and 10 for three chip symbols. The owed spin takes no chip, and a
        // second payment would give 70.
        EXPECT_EQ(player.GetInt(kChips), 60) << "ended after " << seconds;
    }
}

TEST(SlotMachinePlay, ASpinCutShortEndsAsItWouldHave) {
    // Plays one spin to its end, with or without a crash 0.8 seconds in. The same seed gives both
    // runs the same luck, so pages, chips and coins must be equal.
    const auto outcome = [](std::uint64_t seed, bool crash) {
        Player player({.seed = seed, .settings = kPrizesOff.settings});
        player.Press(kSpin);
        player.Wait(0.8);
        if (crash) Crash(player);
        player.Wait(12);
        return std::tuple(player.State().pages, player.GetInt(kChips), Coins(player));
    };
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        EXPECT_EQ(outcome(seed, true), outcome(seed, false)) << seed;
}

TEST(SlotMachinePlay, AnAnnouncedRaidSurvivesTheEndOfTheGame) {
    Player player(kPrizesOff);
    OweSpin(player, "Raid");
    player.WaitUntil([](const GameState& state) { return state.Shows("RAID!"); });
    Crash(player);
    player.WaitForPage("UIRaid");
}

TEST(SlotMachinePlay, AShieldAndAStarInFlightArriveAfterACrash) {
    Player player(kPrizesOff);
    OweSpin(player, "Shield");
    player.WaitUntil([](const GameState& state) { return state.Shows("SHIELD"); });
    // By the time the banner shows, the debt is no longer a spin but the shield it won, so a
    // relaunch pays the shield and does not spin again.
    EXPECT_TRUE(player.GetText(kLedger).starts_with(R"([{"kind":"shields")"));
    Crash(player);
    WaitForMachine(player);
    player.Wait(0.1);
    EXPECT_FALSE(player.Get(kLedger));

    Crash(player);
    // Placed right after the relaunch, as OweSpin does, so that the launch pays 100,000 coins, the
    // price of the first upgrade.
    player.Set(kLedger, R"([{"kind":"coins","amount":100000}])");
    player.Press("UISlotMachine/UpgradeButton");
    player.Wait(1);
    player.Press("UIUpgrade/UpgradeButton");
    player.Wait(0.2);
    // The star is still flying 0.2 seconds after the purchase. This makes sure that the crash
    // really comes before it is counted.
    ASSERT_EQ(player.GetInt("TOTAL_STARS"), 0);
    Crash(player);
    player.Wait(5);
    EXPECT_EQ(player.GetInt("TOTAL_STARS"), 1);
}

TEST(SlotMachinePlay, APearlSpinThatCannotBeReplayedReturnsItsChip) {
    Player player(kPrizesOff);
    OweSpin(player, "PP", "cash-out spin");
    player.Wait(45);
    // The 50 chips of a new player plus the one that the pearl spin had cost.
    EXPECT_EQ(player.GetInt(kChips), 51);
}

TEST(SlotMachinePlay, WithPrizesOnTheFirstSpinWinsFreePearlsAndTheCountIsStoredAtOnce) {
    Player player;
    WaitForMachine(player);
    player.Wait(1);
    // Shows matches a part of a text, so this accepts any countdown from 00:04:50 to 00:04:59.
    EXPECT_TRUE(player.State().Shows("00:04:5"));
    player.Press(kSpin);
    player.Press("UIPPAdd/CollectButton");
    player.WaitForPageToClose("UIPPAdd");
    player.Wait(1);
    player.Shot("pearl_hint");
    EXPECT_EQ(player.GetInt("ZUP_QX_TUT_PP_SHOWN"), 1);
    // The default of -1 tells a stored 0 from a count that was not stored at all.
    EXPECT_EQ(player.GetInt("PP_SPIN_COUNT", -1), 0);

    // The second launch of a day would open the sign-in first.
    player.Set("GAME_RUN", 0);
    Crash(player);
    WaitForMachine(player);
    player.Wait(1);
    player.Press(kSpin);
    player.WaitUntil([](const GameState& state) { return ShowsExactly(state, "100,000"); });
    // Read as soon as the win is on screen, without a further wait, because the count has to be
    // stored by then.
    EXPECT_EQ(player.GetInt("PP_SPIN_COUNT"), 1);
}

TEST(SlotMachinePlay, TheTaskPagePaysAFinishedQuestForAVideoAndRestartsIt) {
    Player player(kPrizesOff);
    OweSpin(player, "Attack");
    player.Press("UIAttack/StopButton");
    player.Press("UIOverlay/OkButton");
    player.Wait(2);
    player.Open("UITask");
    player.Wait(1);
    player.Shot("tasks");
    WatchVideo(player, "UITask/GetButton");
    player.Wait(4);
    // Matches the end of a total to which 5 was added, whatever the attack took: 125,005 and
    // 250,005 both fit.
    EXPECT_TRUE(player.State().Shows(",005"));
    EXPECT_FALSE(player.State().CanTap("GetButton"));
    player.Press("UITask/ExitButton");
    player.WaitForPageToClose("UITask");
}

}  // namespace
}  // namespace vidovaro::test
