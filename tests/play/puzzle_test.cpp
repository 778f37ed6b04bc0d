/*
 * Plays the puzzle page from start to finish through a Player: pieces come from videos or coins, a
 * complete board is exchanged for a balance in a wallet of its own, and that balance is redeemed
 * for coins. Tests seed progress by writing stored keys before they open the page, then press
 * buttons and compare the stored counts and balances with what the page shows. Several crash the
 * game at a chosen moment and bring it back, to check that a grant or payment is neither lost nor
 * repeated.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr int kPieces = 36;
constexpr int kPrice = 200'000;
constexpr double kPayout = 200;
constexpr const char* kVideos = "XMasTreeGetPuzzle_ADS_COUNT";
constexpr const char* kWallet = "PUZZLEPearl";
constexpr const char* kWatch = "TavrosiGetPuzzlePage/PPRedeemWatchButton";

// Turns a piece number into row and column of a board six wide: piece 8 gives 8 / 6 = 1 and 8 % 6
// = 2, so its key ends in 1x2.
std::string KeyOf(int piece) {
    return Format("XMAS_TREE_BOARD_1102_NODE_{0}x{1}", piece / 6, piece % 6);
}

/// Repeats included.
std::int64_t PiecesObtained(Player& player) {
    std::int64_t pieces = 0;
    for (int piece = 0; piece < kPieces; ++piece) pieces += player.GetInt(KeyOf(piece));
    return pieces;
}

// Fills the board from piece 0 upward with one copy each, so 34 pieces leave 5x4 and 5x5 open.
void HoldPieces(Player& player, int pieces) {
    for (int piece = 0; piece < pieces; ++piece) player.Set(KeyOf(piece), std::int64_t{1});
}

void OpenPuzzle(Player& player) {
    ReturnToMachine(player);
    player.Press("UIHud/PuzzleExchangeButton");
    player.Wait(1);
}

void WaitOutTheToast(Player& player) {
    player.Wait(2.5);
}

TEST(PuzzlePlay, VideosAloneLeadFromAFreshInstallToTheDeliveredPrize) {
    Player player;
    OpenPuzzle(player);
    player.Shot("puzzle_empty");
    player.Press("WithDrawNowButton");
    player.Wait(0.5);
    EXPECT_TRUE(player.State().Shows("MUST UNLOCK ALL PIECES OF PUZZLE"));
    EXPECT_EQ(Balance(player, kWallet), 0);

    int rounds = 0;
    // A round of three videos earns one piece, which may repeat one already held, so the loop
    // follows the page's counter and not a fixed number of rounds.
    for (; !player.State().Shows("36/36"); ++rounds) {
        ASSERT_LT(rounds, 100);
        WaitOutTheToast(player);
        for (int video = 0; video < 3; ++video) WatchVideo(player, kWatch);
    }
    WaitOutTheToast(player);
    player.Shot("puzzle_full");
    // Repeats push the sum past 36, so it is compared with the rounds played.
    EXPECT_EQ(PiecesObtained(player), rounds);
    EXPECT_FALSE(player.State().CanTap("PuzzlePieceButton"));

    player.Press("WithDrawNowButton");
    player.Press("UIPPAdd/CollectButton");
    player.WaitForPage("TavrosiPuzzleRedeemPage");
    player.Wait(1);
    player.Shot("puzzle_wallet");
    EXPECT_TRUE(player.State().Shows("in this game only"));
    EXPECT_EQ(Balance(player, kWallet), kPayout);
    EXPECT_EQ(Balance(player, "Pearl"), 0);

    player.Press("PPWithdrawButton");
    player.Press("SendReviewButton");
    for (int video = 0; video < 2; ++video) WatchVideo(player, "TavrosiPuzzleRedeemPage/PPRedeemWatchButton");
    player.Shot("puzzle_order");
    player.Press("PPRedeemPassButton");
    // Read just before the transfer time is skipped, so that the difference below is the delivery
    // alone.
    const std::int64_t coins = Coins(player);
    player.Skip(121);
    player.Wait(1);
    player.Shot("puzzle_delivered");
    EXPECT_EQ(Coins(player) - coins, 4'000'000);
    EXPECT_EQ(Balance(player, kWallet), 0);
}

TEST(PuzzlePlay, APieceEarnedOnThePageIsGrantedOnceWheneverTheGameIsKilled) {
    for (const double secondsAfterTheVideo : {0.05, 0.5, 4.0}) {
        Player player;
        // With two videos already counted, the one watched here is the third: it completes a piece
        // and takes the count back to 0.
        player.Set(kVideos, std::int64_t{2});
        OpenPuzzle(player);
        player.Press(kWatch);
        player.Press("CloseVideoButton");
        player.Wait(secondsAfterTheVideo);
        Crash(player);
        ReturnToMachine(player);
        EXPECT_EQ(PiecesObtained(player), 1) << secondsAfterTheVideo;
        EXPECT_EQ(player.GetInt(kVideos), 0) << secondsAfterTheVideo;
    }
}

TEST(PuzzlePlay, APieceEarnedElsewhereIsAnnouncedAndGrantedOnceAlsoAcrossAKill) {
    for (const bool killed : {false, true}) {
        Player player;
        // Three stored videos are worth a whole piece, so its announcement comes up without a
        // video being watched here.
        player.Set(kVideos, std::int64_t{3});
        player.WaitForPage("TavrosiCollectPuzzlePage");
        player.Wait(1.9);
        player.Shot("puzzle_piece_flying");
        if (killed) Crash(player);
        ReturnToMachine(player);
        EXPECT_EQ(PiecesObtained(player), 1) << killed;
    }
}

TEST(PuzzlePlay, AFullBoardOffersAndAnnouncesNoMorePieces) {
    Player player;
    HoldPieces(player, kPieces);
    player.Set(kVideos, std::int64_t{3});
    OpenPuzzle(player);
    EXPECT_EQ(PiecesObtained(player), kPieces);
    EXPECT_FALSE(player.State().CanTap(kWatch));
}

TEST(PuzzlePlay, ABoughtPieceIsNewCostsItsPriceOnceAndOutlivesAKill) {
    Player player;
    HoldPieces(player, 34);
    // These coins pay for one piece at 200,000 but not for a second, which the refusal after the
    // crash relies on.
    player.Set("PENDING_REWARDS", R"([{"kind":"coins","amount":350000,"cause":"test"}])");
    OpenPuzzle(player);
    const std::int64_t coins = Coins(player);
    player.Press("PuzzlePieceButton");
    player.Wait(0.05);
    player.Tap("PuzzlePieceButton");
    player.Wait(0.05);
    EXPECT_EQ(Coins(player), coins - kPrice);

    Crash(player);
    OpenPuzzle(player);
    player.Press("PuzzlePieceButton");
    player.Wait(0.5);
    EXPECT_TRUE(player.State().Shows("Not enough coins"));
    EXPECT_TRUE(player.State().Shows("35/36"));
    EXPECT_EQ(PiecesObtained(player), 35);
}

TEST(PuzzlePlay, ThePayoutOutlivesAKillBeforeItIsCollectedAndIsPaidOnce) {
    Player player;
    HoldPieces(player, kPieces);
    OpenPuzzle(player);
    player.Press("WithDrawNowButton");
    player.WaitForPage("UIPPAdd");
    // The first launch must bring the payout that was not collected, and the second must not add
    // it again.
    for (int launch = 0; launch < 2; ++launch) {
        Crash(player);
        OpenPuzzle(player);
        EXPECT_TRUE(player.State().HasPage("TavrosiPuzzleRedeemPage"));
        EXPECT_EQ(Balance(player, kWallet), kPayout);
    }

    player.Press("WalletExitButton");
    player.Open("TavrosiGetPuzzlePage");
    player.Press("WithDrawNowButton");
    player.Press("WalletExitButton");
    player.Press("UIHud/CountDownButton", 60);
    player.Press("UIPPAdd/CollectButton");
    player.Wait(1);
    EXPECT_EQ(Balance(player, kWallet), kPayout);
    EXPECT_GT(Balance(player, "Pearl"), 0) << "the normal wallet is the current one again";
}

}  // namespace
}  // namespace vidovaro::test
