/*
 * Plays the lottery with pointer commands, reads the ticket's numbers out of the stored values and
 * checks the balance of winnings around withdrawals, kills and restarts. The order matters: the
 * ball is rubbed first, then the winning field is looked up, and the test itself decides when that
 * field is rubbed and so when the match happens. The fixture holds one Player, so a test starts
 * from a fresh install and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/settings.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr int kFields = 6;

class LotteryPlay : public testing::Test {
protected:
    void OpenLottery() {
        ReturnToMachine(m_player);
        Press("UIHud/LotteryButton");
    }

    void Press(const std::string& button) {
        m_player.Press(button);
        m_player.Wait(1);
    }

    /// Rubs to and fro around a point of the window, and stops in the frame of the last stroke.
    void Rub(int x, int y) {
        // The path is a flat S, 100 wide and 62 high. For (270, 340) it starts at (220, 309), runs
        // to (320, 309), down to (320, 340), back to (220, 340), down to (220, 371) and ends at
        // (320, 371).
        m_player.Do(Format("down {0} {1}", x - 50, y - 31));
        for (const auto& [dx, dy] : {std::pair{50, -31}, {50, 0}, {-50, 0}, {-50, 31}, {50, 31}}) {
            m_player.Wait(0.05);
            m_player.Do(Format("move {0} {1}", x + dx, y + dy));
        }
        m_player.Wait(0.05);
        m_player.Do("up");
    }

    void RubBall() {
        Rub(270, 340);
        m_player.Wait(0.5);
    }

    // Fields lie three to a row: field 0 is rubbed at (127, 505), field 4 at (270, 650).
    void RubField(int field) { Rub(127 + 143 * (field % 3), 505 + 145 * (field / 3)); }

    std::optional<int> WinningField() {
        const auto target = m_player.GetInt("ZUP_LOTTERY_NUMBER_TARGET_NUMBER");
        // The lowest field with the target's number is answered. An absent value reads as 0, so
        // two absent ones would count as equal.
        for (int field = 0; field < kFields; ++field) {
            if (m_player.GetInt(Format("ZUP_LOTTERY_PRIZE_NODE_NUMBER_{0}", field)) == target) return field;
        }
        return std::nullopt;
    }

    /// Scratches losing tickets until one wins; of that one, only the ball. Answers its winning field.
    int ScratchUpToAWinner() {
        for (int ticket = 0; ticket < 100; ++ticket) {
            RubBall();
            if (const auto field = WinningField()) return *field;
            // A losing ticket is rubbed bare, for Press waits until the button for the next one
            // can be tapped.
            for (int field = 0; field < kFields; ++field) RubField(field);
            Press("LotteryNewTicketButton");
        }
        throw std::runtime_error("no ticket won");
    }

    double Winnings() { return Balance(m_player, "LOTTPearl"); }

    Player m_player;
};

TEST_F(LotteryPlay, ANewPlayerScratchesAWinAndGetsItsCoins) {
    OpenLottery();
    EXPECT_TRUE(m_player.State().Shows("12%"));
    m_player.Shot("lottery_first_ticket");
    RubField(ScratchUpToAWinner());
    m_player.Shot("lottery_match");
    Press("UIPPAdd/CollectButton");
    m_player.WaitForPageToClose("UIPPAdd");
    // The cast drops the fraction of a coin: a product of 12.9 gives 12.
    const auto prize =
        static_cast<std::int64_t>(Winnings() * Tuning("prizes").at("COINS_PER_CARAT").get<int>());
    ASSERT_GT(prize, 0);
    EXPECT_EQ(Balance(m_player, "Pearl"), 0);

    Press("ScratchWithDrawButton");
    Press("PPWithdrawButton");
    EXPECT_TRUE(m_player.State().Shows(Format("{0:n0} coins", prize)));
    Press("SendReviewButton");
    EXPECT_EQ(Winnings(), 0);
    Press("PPWithdrawButton");
    EXPECT_FALSE(m_player.State().CanTap("SendReviewButton"));

    // Noted before the videos, so the equal balance below shows that neither they nor the order
    // pay coins at once.
    const auto coins = Coins(m_player);
    for (int video = 0; video < 2; ++video) WatchVideo(m_player, "PPRedeemWatchButton");
    Press("PPRedeemPassButton");
    m_player.Shot("lottery_transfer");
    EXPECT_EQ(Coins(m_player), coins);
    m_player.Skip(120);
    m_player.Wait(10);
    EXPECT_EQ(Coins(m_player), coins + prize);

    Press("WalletExitButton");
    m_player.WaitUntil([&](const GameState& state) { return state.Shows(Format("{0:n0} coins", prize)); }, 10,
                       "the ticker to tell of the delivery");
    Press("TavrosiLottPage/ExitButton");
    Press("UISlotMachine/SpinButton");
    Press("UIPPAdd/CollectButton");
    EXPECT_GT(Balance(m_player, "Pearl"), 0);
    EXPECT_EQ(Winnings(), 0);
}

/// The parameter is the seconds from the match to the kill: before the popup opens, and while it is open.
class LotteryKill : public LotteryPlay, public testing::WithParamInterface<double> {};

TEST_P(LotteryKill, AMatchIsPaidOnceAndTheTicketComesBackAsItWas) {
    OpenLottery();
    const int winner = ScratchUpToAWinner();
    const auto tickets = m_player.GetInt("ZUP_QX_LOTTERY_COUNT");
    RubField(winner);
    m_player.Wait(GetParam());
    // The kill has to fall after the match is stored and before it is paid, or the test would
    // prove nothing.
    ASSERT_EQ(m_player.GetInt(Format("ZUP_LOTTERY_PRIZE_NODE_{0}", winner)), 1);
    ASSERT_EQ(Winnings(), 0);

    Crash(m_player);
    OpenLottery();
    const double won = Winnings();
    EXPECT_GT(won, 0);
    EXPECT_EQ(WinningField(), winner);

    // Rubbing the whole ticket again must not pay the match a second time.
    for (int field = 0; field < kFields; ++field) RubField(field);
    m_player.Wait(3);
    EXPECT_TRUE(m_player.State().CanTap("LotteryNewTicketButton"));
    Crash(m_player);
    OpenLottery();
    EXPECT_EQ(Winnings(), won);
    EXPECT_EQ(m_player.GetInt("ZUP_QX_LOTTERY_COUNT"), tickets);
}

INSTANTIATE_TEST_SUITE_P(Moments, LotteryKill, testing::Values(0.02, 2.0));

TEST_F(LotteryPlay, TheTrialPopupComesBackOnceARunFromTheThirdRunOn) {
    const auto opensTrial = [this] {
        bool opened = false;
        // Twenty looks, half a second apart, give a run 10 seconds. Pages in the way are closed
        // through their exits, while the trial popup is left open for the caller.
        for (int look = 0; look < 20 && !opened; ++look) {
            m_player.Wait(0.5);
            const GameState state = m_player.State();
            opened = state.HasPage("TavrosiLottTrialPopUp");
            if (!opened && state.CanTap("ExitButton")) m_player.Tap("ExitButton");
        }
        return opened;
    };
    // No frame has run yet, so the first run already finds this value.
    m_player.Set("ZUP_QX_1102_LOTTERY_TRIAL_POPUP", std::int64_t{1});
    for (int run = 1; run <= 2; ++run) {
        EXPECT_FALSE(opensTrial()) << run;
        m_player.Restart();
    }
    ASSERT_TRUE(opensTrial());
    Press("TavrosiLottTrialPopUp/OkButton");
    EXPECT_EQ(m_player.State().pages.front(), "TavrosiLottPage");
    RubBall();
    RubField(0);
    EXPECT_FALSE(opensTrial());
}

}  // namespace
}  // namespace vidovaro::test
