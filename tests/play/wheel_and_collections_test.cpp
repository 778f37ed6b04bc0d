/*
 * Plays the game through a Player that presses, waits and moves the clock, then checks what the
 * screen shows and what the save holds. Starting amounts go into the save before
 * OpenFromTheMachine opens the page, so that the page begins from known numbers. The order helpers
 * go in pairs: StartOrder leaves a row waiting for its videos, and FinishOrder takes the same row
 * through to delivery. Skip stands in for long waits, and Crash shows whether a reward survives a
 * sudden end without being paid twice.
 */
#include <gtest/gtest.h>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr const char* kKeys = "SPIN_KEYS_NUMBER";
constexpr double kDay = 24 * 3600;

void OpenFromTheMachine(Player& player, const std::string& page) {
    ReturnToMachine(player);
    player.Open(page);
    player.Wait(1.5);
}

void WaitForText(Player& player, const std::string& words) {
    player.WaitUntil([&words](const GameState& state) { return state.Shows(words); }, 30, words);
}

/// Spins, and collects the popup if one comes.
void SpinTheWheel(Player& player) {
    player.Wait(1.1);
    player.Do("down 270 300");
    WaitForText(player, "Release to stop");
    player.Do("up");
    // The wheel has only just been let go here, and this tap must not close its page: the wait at
    // the end needs the wheel's own text.
    player.Tap("BackButton");
    player.Wait(3);
    // A spin need not open a popup, so CollectButton is pressed only when another page is in
    // front.
    if (player.State().pages.front() != "UILuckySpin") player.Press("CollectButton");
    player.WaitUntil(
        [](const GameState& state) { return state.Shows("Hold to spin") || state.Shows("Out of keys"); });
}

TEST(LuckyWheelPlay, KeysRunOutAndComeBackByVideoAndByTime) {
    Player player;
    player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
    player.Set(kKeys, std::int64_t{1});
    OpenFromTheMachine(player, "UILuckySpin");
    player.Shot("wheel");
    // The loop runs until the count reads 0 instead of once per key, and the cap of 20 stops it if
    // spins keep handing out keys.
    for (int spin = 0; spin < 20 && player.GetInt(kKeys) > 0; ++spin) SpinTheWheel(player);
    EXPECT_TRUE(player.State().Shows("1h 29m"));

    player.Wait(1.5);
    player.Do("down 270 250");
    player.Wait(0.5);
    player.Do("up");
    player.Shot("wheel_out_of_keys");
    EXPECT_TRUE(player.State().Shows("Out of keys"));

    WatchVideo(player, "SpinWithAdButton");
    EXPECT_EQ(player.GetInt(kKeys), 1);
    for (int spin = 0; spin < 20 && player.GetInt(kKeys) > 0; ++spin) SpinTheWheel(player);

    // The clock goes back a day, which must neither lengthen the wait for keys nor end it. About
    // 89 minutes later the count is still 0, and 60 seconds more bring the wait past 90 minutes
    // and the count to 5.
    player.Skip(-kDay);
    player.Wait(1);
    player.Skip(89 * 60);
    player.Wait(1);
    EXPECT_EQ(player.GetInt(kKeys), 0);
    player.Skip(60);
    WaitForText(player, "Hold to spin");
    EXPECT_EQ(player.GetInt(kKeys), 5);

    player.Wait(1.5);
    player.Press("BackButton");
    player.WaitForPageToClose("UILuckySpin");
}

void GiveTokens(Player& player, const std::string& currency, const std::string& amount) {
    player.Set("DATAUPLOADMore_cash_amount_" + currency, amount);
}

void StartOrder(Player& player, const std::string& row) {
    player.Press(row + "/PPRedeemButton");
    player.Wait(1);
    player.Shot("collections_request_" + row);
    player.Press("SendReviewButton");
    player.Press(row + "/PPRedeemProcessButton");
}

void FinishOrder(Player& player, const std::string& row) {
    // All three videos come before PPRedeemPassButton, and the 120 seconds skipped after it cover
    // the delivery.
    for (int video = 0; video < 3; ++video) WatchVideo(player, row + "/PPRedeemWatchButton");
    player.Press(row + "/PPRedeemPassButton");
    player.Skip(120);
    WaitForText(player, "Delivered!");
    player.Wait(2.5);
    player.Shot("collections_delivered_" + row);
}

TEST(CollectionsPlay, GoldBuysDiamondsAndDiamondsAPackageThatIsDeliveredOnce) {
    Player player;
    player.Set("TOKEN_LIST_1", std::int64_t{12});
    player.Set("TOKEN_LIST_2", std::int64_t{5});
    player.Set("TOKEN_LIST_3", std::int64_t{99});
    player.Set("CHIPS_NUMBER", std::int64_t{50});
    GiveTokens(player, "Gold", "200");
    OpenFromTheMachine(player, "UIPPRedeemToken");
    player.Press("Comet/GameEntityButton");
    player.Press("Package0/PPRedeemButton");
    WaitForText(player, "Not enough diamonds");

    player.Press("Offer2/PPDiamondExButton");
    player.Press("Offer0/PPDiamondExButton");
    WaitForText(player, "Not enough gold");
    // 180 of the 200 gold bought 20 diamonds, and the 20 gold left do not pay for the other offer.
    EXPECT_EQ(Balance(player, "Gold"), 20);
    EXPECT_EQ(Balance(player, "Diamond"), 20);
    player.Wait(3);
    player.Shot("collections");

    // Read just before the order, so that the 25 chips expected later are the package's own.
    const auto chips = Chips(player);
    StartOrder(player, "Package0");
    EXPECT_EQ(Balance(player, "Diamond"), 0);
    player.Shot("collections_order");
    FinishOrder(player, "Package0");
    EXPECT_EQ(Chips(player), chips + 25);

    Crash(player);
    OpenFromTheMachine(player, "UIPPRedeemToken");
    player.Press("Comet/GameEntityButton");
    // Gives the restarted game time to pay the delivered order again, which must not happen,
    // although the row is open to a new order.
    player.Wait(4);
    EXPECT_TRUE(player.State().CanTap("Package0/PPRedeemButton"));
    EXPECT_EQ(Chips(player), chips + 25);
}

TEST(CollectionsPlay, AnOrderThatRunsOutReturnsItsDiamonds) {
    Player player;
    GiveTokens(player, "Diamond", "60");
    OpenFromTheMachine(player, "UIPPRedeemToken");
    EXPECT_FALSE(player.State().CanTap("GameEntityButton"));
    StartOrder(player, "Package1");
    // Package1 takes 50 of the 60 diamonds. A second past one day the order lapses, and 10 + 50
    // makes 60 again.
    EXPECT_EQ(Balance(player, "Diamond"), 10);
    player.Skip(kDay + 1);
    WaitForText(player, "ran out");
    EXPECT_EQ(Balance(player, "Diamond"), 60);
    player.Back();
    player.WaitForPageToClose("UIPPRedeemToken");
}

TEST(SkinPlay, AVideoCompletesASkinWhichIsThenRedeemed) {
    Player player;
    player.Set("ZUP_QX_PUZZLE_NUMBER_00", std::int64_t{4});
    OpenFromTheMachine(player, "UIPPRedeemToken");
    // The finger rests for half a second before it lifts, so the page is not let go while it is
    // still being dragged.
    for (const char* step : {"down 270 700", "move 270 600", "wait 0.1", "move 270 260", "wait 0.5", "up"})
        player.Do(step);
    player.Press("Skin0/PPRedeemButton");
    WaitForText(player, "all the pieces");

    player.Press("Skin0/MorePiecesButton");
    WatchVideo(player, "UIPPGetMorePuzzle/CollectWithAdButton");
    WaitForText(player, "6/6");
    StartOrder(player, "Skin0");
    FinishOrder(player, "Skin0");
    WaitForText(player, "OWNED");
    player.Wait(3);
    player.Shot("skin_owned");
    EXPECT_FALSE(player.State().CanTap("Skin0/PPRedeemButton"));
    // The video added 2 pieces to the 4 saved, and redeeming the skin spends none of them.
    EXPECT_EQ(player.GetInt("ZUP_QX_PUZZLE_NUMBER_00"), 6);
}

std::int64_t AllPieces(Player& player) {
    std::int64_t pieces = 0;
    for (int skin = 0; skin < 15; ++skin) {
        // The key ends in the group of five and the place within it: skin 7 reads the key ending
        // in 12, as 7 / 5 is 1 and 7 % 5 is 2.
        pieces +=
            player.GetInt("ZUP_QX_PUZZLE_NUMBER_" + std::to_string(skin / 5) + std::to_string(skin % 5));
    }
    return pieces;
}

TEST(SkinPlay, FreeCardsCountOnceEvenIfTheGameEndsWhileTheyFly) {
    Player patient;
    Player killed;
    for (Player* player : {&patient, &killed}) {
        OpenFromTheMachine(*player, "UIPPPuzzleRandom");
        player->Press("UIPPPuzzleRandom/CollectButton");
        player->Wait(0.85);
    }
    patient.Shot("skin_cards_flying");
    patient.WaitForPageToClose("UIPPPuzzleRandom");
    // One game stands 0.85 seconds into the flight with pieces still unbooked, while the other has
    // seen its popup close.
    EXPECT_LT(AllPieces(killed), AllPieces(patient));

    // The first relaunch must book the pieces still owed, and the second must not book them again.
    // Comparing the totals relies on both games having dealt equally many pieces.
    for (int launch = 0; launch < 2; ++launch) {
        Crash(killed);
        killed.WaitForPage("UISlotMachine");
        killed.Wait(1);
        EXPECT_EQ(AllPieces(killed), AllPieces(patient));
    }
}

}  // namespace
}  // namespace vidovaro::test
