/*
 * Goes through the pages that offer a video and presses the watch button on each while no video
 * can be had. ExpectRefused does the checking: it notes pages and holdings, presses, looks once
 * during the shake and once after it, and compares. The tests around it bring the game to the
 * right page, either through the steps a player would take or by opening the page directly. The
 * fixture's constructor stocks the wallets and quests that those steps need.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "play/holdings.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;
// The puzzle board has 6 rows of 6 pieces.
constexpr int kPieces = 36;

/// The failure haptic: medium, medium, heavy and light, 20 ms apart.
platform::Vibration FailureHaptic() {
    // The first number of a pair is a length in milliseconds and the second a strength: {40, 120}
    // is a medium pulse, {80, 255} the heavy one, {20, 40} the light one, and {20, 0} a gap. The
    // comparison is exact, so any change of the pattern shows up.
    return {.steps = {{0, 0}, {40, 120}, {20, 0}, {40, 120}, {20, 0}, {80, 255}, {20, 0}, {20, 40}}};
}

/// A player on whose device no video ever loads, with carats to order with in every wallet, and a full
/// puzzle board.
class VideoButtonsPlay : public testing::Test {
protected:
    // m_player is built before this body runs, although it is declared further down. The values
    // are stored before any test lets the game run, so the launch finds them.
    VideoButtonsPlay() {
        m_player.Set("DATAUPLOADMore_cash_amount_Pearl", "30");
        // Has to be stored as a double, because Balance reads a wallet with std::get<double>,
        // which throws on any other type. The counters and flags below are whole numbers for the
        // same reason.
        m_player.Set("ZUP_VORNEL_CARATS_NUMBERLOTTPearl", 200.0);
        m_player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_PP", std::int64_t{0});
        m_player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_AM", std::int64_t{0});
        m_player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
        SetRecord(m_player, "ZUP_MISSIONS",
                  R"({"m_missions":[{"m_type":0},{"m_type":1},{"m_type":2,"m_count":1},)"
                  R"({"m_type":3,"m_count":1},{"m_type":4,"m_count":1}]})");
    }

    /// What a refused video button must leave as it was.
    Holdings Held() {
        // Balances are compared in hundredths as whole numbers, so 200.0 becomes 20000 and
        // rounding noise in a double cannot look like a change.
        return {{"chips", Chips(m_player)},
                {"coins", Coins(m_player)},
                {"Pearl", std::llround(100 * Balance(m_player, "Pearl"))},
                {"Amber", std::llround(100 * Balance(m_player, "Amber"))},
                {"lottery", std::llround(100 * Balance(m_player, "LOTTPearl"))},
                {"puzzle", std::llround(100 * Balance(m_player, "PUZZLEPearl"))},
                {"videos", m_player.GetInt("DATAUPLOADMore_show_ad_number")},
                {"puzzle videos", m_player.GetInt(kPuzzleVideos)}};
    }

    /// Presses a button that asks for a video. It must shake its head for a second with the failure haptic,
    /// and leave the page open and all that the player holds as it was.
    void ExpectRefused(const std::string& button) {
        SCOPED_TRACE(button);
        // With the switch off there would be no haptic to compare. A setting that was not stored
        // yet counts as on.
        ASSERT_EQ(m_player.GetInt("ZUP_VIBRATE", 1), 1) << "the vibrate switch is on";
        // Called for its effect: it takes away the haptics felt so far, so that the second call
        // answers with those of this press alone.
        m_player.Felt();
        const std::vector<std::string> pages = m_player.State().pages;
        const Holdings held = Held();
        m_player.Press(button);
        // Looks early in the shake, when the button must be turned.
        m_player.Wait(0.1);
        const GameState shaking = m_player.State();
        EXPECT_TRUE(shaking.IsTurned(button)) << shaking;
        EXPECT_THAT(m_player.Felt(), ElementsAre(FailureHaptic()));
        // 1.3 seconds after the press the shake of one second is over, and the button must stand
        // straight again.
        m_player.Wait(1.2);
        const GameState after = m_player.State();
        EXPECT_FALSE(after.IsTurned(button)) << after;
        EXPECT_EQ(after.pages, pages);
        EXPECT_EQ(Held(), held);
    }

    void Press(const std::string& button) { PressAndWait(m_player, button); }
    void Expect(const std::string& words) { ExpectText(m_player, words); }

    static constexpr const char* kPuzzleVideos = "XMasTreeGetPuzzle_ADS_COUNT";

    // The "load" fault keeps every video from arriving, which puts the watch buttons in the state
    // under test.
    Player m_player{{.settings = R"({"mediationFault": "load"})"}};
};

TEST_F(VideoButtonsPlay, EveryButtonThatAsksForAVideoShakesWithTheFailureHapticWhenThereIsNone) {
    // Clears whatever the launch opened, so that the pages below are reached from the bare
    // machine.
    ReturnToMachine(m_player);
    m_player.Open("UIGetMoreChips");
    ExpectRefused("UIGetMoreChips/WatchAdsButton");
    Press("UIGetMoreChips/ExitButton");

    // Three quests are done, which offers the video that starts them all again.
    m_player.Press("DailyQuestButton");
    ExpectRefused("UIDailyQuest/ResetNowAdButton");
    ReturnToMachine(m_player);

    // With a count of 1 the next spin brings up the pearl popup and its offer of a video.
    m_player.Set("PP_SPIN_COUNT", std::int64_t{1});
    m_player.Press("SpinButton");
    m_player.WaitForPage("UIPPAdd");
    m_player.Wait(1.5);
    ExpectRefused("UIPPAdd/CollectWithAdButton");
    m_player.Press("UIPPAdd/NoThanksButton");
    m_player.WaitForPageToClose("UIPPAdd");

    OpenPrizes(m_player, "PearlButton");
    Press("Item0/PPRedeemButton");
    Press("SendReviewButton");
    Press("Item0/PPRedeemProcessButton");
    Expect("0/3");
    ExpectRefused("Item0/PPRedeemWatchButton");
    // Held does not include an order's own progress, so the count on the page is checked again
    // after the refusal.
    Expect("0/3");

    OpenPrizes(m_player, "24ExchangeButton");
    m_player.Skip(kDay);
    Press("PPExchangeButton");
    Press("SendReviewButton");
    Press("PPCashOutButton");
    Press("ExchangeItem/PPRedeemProcessButton");
    Expect("0/3");
    ExpectRefused("ExchangeItem/PPRedeemWatchButton");
    Expect("0/3");
    ReturnToMachine(m_player);

    m_player.Press("UIHud/LotteryButton");
    Press("ScratchWithDrawButton");
    Press("PPWithdrawButton");
    Press("SendReviewButton");
    ExpectRefused("PPRedeemWatchButton");
    ReturnToMachine(m_player);

    m_player.Press("UIHud/PuzzleExchangeButton");
    m_player.Wait(1);
    // With pieces missing, the top bar's puzzle button leads to the page that gives a piece for a
    // video.
    ExpectRefused("TavrosiGetPuzzlePage/PPRedeemWatchButton");
    EXPECT_EQ(m_player.GetInt(kPuzzleVideos), 0);
    ReturnToMachine(m_player);

    // Lays all pieces, row by row: piece 0 goes to 0x0, piece 7 to 1x1 and piece 35 to 5x5. The
    // same top bar button now leads to the withdrawal.
    for (int piece = 0; piece < kPieces; ++piece)
        m_player.Set(Format("XMAS_TREE_BOARD_1102_NODE_{0}x{1}", piece / 6, piece % 6), std::int64_t{1});
    m_player.Press("UIHud/PuzzleExchangeButton");
    Press("WithDrawNowButton");
    m_player.Press("UIPPAdd/CollectButton");
    m_player.WaitForPage("TavrosiPuzzleRedeemPage");
    Press("PPWithdrawButton");
    Press("SendReviewButton");
    ExpectRefused("TavrosiPuzzleRedeemPage/PPRedeemWatchButton");
}

TEST_F(VideoButtonsPlay, SoDoTheButtonsOfThePagesThatNoGameFlowOpens) {
    // Without keys the wheel has to offer a video instead of turning.
    m_player.Set("SPIN_KEYS_NUMBER", std::int64_t{0});
    m_player.Set("ZUP_QX_PUZZLE_NUMBER_00", std::int64_t{4});
    m_player.Set("DATAUPLOADMore_cash_amount_Diamond", "60");
    ReturnToMachine(m_player);

    m_player.Open("UILuckySpin");
    m_player.Wait(1.5);
    // Holds a point of the page instead of a named button; "Out of keys" then confirms that the
    // wheel was reached.
    m_player.Do("down 270 250");
    m_player.Wait(0.5);
    m_player.Do("up");
    Expect("Out of keys");
    ExpectRefused("UILuckySpin/SpinWithAdButton");
    EXPECT_EQ(m_player.GetInt("SPIN_KEYS_NUMBER"), 0);
    m_player.Press("UILuckySpin/NoThanksButton");
    ReturnToMachine(m_player);

    m_player.Open("UITask");
    m_player.Wait(1);
    ExpectRefused("UITask/GetButton");
    ReturnToMachine(m_player);

    m_player.Open("UIPPRedeemToken");
    m_player.Wait(1.5);
    Press("Package1/PPRedeemButton");
    Press("SendReviewButton");
    Press("Package1/PPRedeemProcessButton");
    ExpectRefused("Package1/PPRedeemWatchButton");
    // Drags the list up by 440 in two moves to bring the puzzle skins into reach. The finger rests
    // for half a second before it lifts.
    for (const char* step : {"down 270 700", "move 270 600", "wait 0.1", "move 270 260", "wait 0.5", "up"})
        m_player.Do(step);
    Press("Skin0/MorePiecesButton");
    ExpectRefused("UIPPGetMorePuzzle/CollectWithAdButton");
    // The four pieces set at the start are not part of Held, so they are checked here.
    EXPECT_EQ(m_player.GetInt("ZUP_QX_PUZZLE_NUMBER_00"), 4);
}

}  // namespace
}  // namespace vidovaro::test
