/*
 * Follows prize orders through their stages: saving carats by spinning, sending the request,
 * watching three videos, passing the order on and waiting out the transfer until coins or chips
 * arrive. The tests share a fixture whose helpers drive a single Player, and most steps need the
 * prizes page to be open already. Balances are read right before the step under test, because
 * spinning may save more than the price. Crashes, skipped days and a full disk are placed between
 * stages to check that a price is taken, returned or paid out once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

constexpr double kPrice = 10;
constexpr double kTransferSeconds = 120;
constexpr double kDay = 24 * 60 * 60;
constexpr double kHalfAnHour = 30 * 60;

class RedeemPlay : public testing::Test {
protected:
    // Spins until the balance reaches the wanted carats and returns the seconds this took. The
    // balance may end above the target, so callers read it again before they compare.
    double SaveUp(const std::string& currency, double carats) {
        return SpinUntil(m_player, [&] { return Balance(m_player, currency) >= carats; });
    }

    void Open(const std::string& topBarButton) { OpenPrizes(m_player, topBarButton); }
    void Press(const std::string& button) { PressAndWait(m_player, button); }
    void Expect(const std::string& words, double seconds = 5) { ExpectText(m_player, words, seconds); }

    // Needs the prizes page to be open. The price has left the balance by the time this returns.
    void OrderFirstItem() {
        Press("Item0/PPRedeemButton");
        Press("SendReviewButton");
    }

    void WatchThreeVideos() {
        for (int video = 0; video < 3; ++video) WatchVideo(m_player, "PPRedeemWatchButton");
    }

    Player m_player;
};

TEST_F(RedeemPlay, ANewPlayerHoldsThePearlPrizeWithinHalfAnHour) {
    const double saving = SaveUp("Pearl", kPrice);
    RecordProperty("SecondsOfSaving", static_cast<int>(saving));
    // Two transfer times are 240 of the 1,800 seconds, which leaves less than 1,560 for the
    // saving.
    EXPECT_LT(saving + 2 * kTransferSeconds, kHalfAnHour) << "the order takes the transfer and its videos";
    Open("PearlButton");
    const double balance = Balance(m_player, "Pearl");
    const auto coins = Coins(m_player);
    Expect("for use in this game only");
    Expect("10.00 buys");
    m_player.Shot("redeem_wallet");
    Press("Item2/PPRedeemButton");
    Expect("Not enough carats");
    m_player.Wait(3);

    Press("Item0/PPRedeemButton");
    const std::string skip = "for " + SkipPriceText();
    for (const char* term : {"220,000 coins", "3 videos within 24 hours", skip.c_str(), "2 minutes"})
        Expect(term);
    m_player.Shot("redeem_request");
    // Leaving the request before it is sent must cost nothing.
    m_player.Back();
    m_player.Wait(1);
    EXPECT_EQ(Balance(m_player, "Pearl"), balance);

    OrderFirstItem();
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance - kPrice, 0.001);
    m_player.Shot("redeem_processing");
    Press("PPRedeemProcessButton");
    // Stops one video short, so that the counter can be seen at 2/3 before the last one completes
    // it.
    for (int video = 0; video < 2; ++video) WatchVideo(m_player, "PPRedeemWatchButton");
    Expect("2/3");
    m_player.Shot("redeem_videos");
    WatchVideo(m_player, "PPRedeemWatchButton");
    m_player.Shot("redeem_waiting");
    Press("PPRedeemPassButton");
    // Five seconds before the transfer is due, no coins may have arrived yet.
    m_player.Wait(kTransferSeconds - 5);
    EXPECT_EQ(Coins(m_player), coins);
    m_player.Shot("redeem_transferring");

    Expect("Delivered!");
    m_player.Wait(1);
    m_player.Shot("redeem_delivered");
    Expect("You received", 15);
    m_player.Wait(3);
    EXPECT_EQ(Coins(m_player), coins + 220'000);
    EXPECT_TRUE(m_player.State().CanTap("Item0/PPRedeemButton"));
}

TEST_F(RedeemPlay, AnAmberPrizeIsGrantedOnceThoughTheGameIsKilledAtEveryStage) {
    RecordProperty("SecondsOfSaving", static_cast<int>(SaveUp("Amber", kPrice)));
    const auto crashAndReturn = [&] {
        Crash(m_player);
        Open("AmberButton");
    };
    Open("AmberButton");
    m_player.Shot("redeem_amber");
    Press("Item0/PPRedeemButton");
    // Pressed on the player directly, without the wait that the fixture's Press adds, so that the
    // crash comes before the answer.
    m_player.Press("SendReviewButton");  // The request is under way.
    crashAndReturn();
    const double balance = Balance(m_player, "Amber");
    // The crash may come before or after the order was stored. If the item can still be ordered,
    // the order is placed now and gets a crash of its own; otherwise the first one stands and the
    // test goes on with it.
    if (m_player.State().CanTap("Item0/PPRedeemButton")) {
        OrderFirstItem();
        EXPECT_NEAR(Balance(m_player, "Amber"), balance - kPrice, 0.001);
        crashAndReturn();
    }
    Press("PPRedeemProcessButton");
    WatchVideo(m_player, "PPRedeemWatchButton");
    crashAndReturn();
    Expect("1/3");
    for (int video = 0; video < 2; ++video) WatchVideo(m_player, "PPRedeemWatchButton");
    crashAndReturn();
    Press("PPRedeemPassButton");
    crashAndReturn();

    const auto chips = Chips(m_player);
    m_player.Skip(kTransferSeconds);
    Expect("Delivered!");
    EXPECT_EQ(Chips(m_player), chips + 30);
    Crash(m_player);
    ReturnToMachine(m_player);
    // The launch may add chips of its own, so the first check is a lower bound. This new reading
    // then has to stay the same when the page opens, which would expose a second delivery.
    const auto chipsAtLaunch = Chips(m_player);
    EXPECT_GE(chipsAtLaunch, chips + 30);
    Open("AmberButton");
    m_player.Wait(5);
    EXPECT_EQ(Chips(m_player), chipsAtLaunch);
    EXPECT_EQ(m_player.GetText("ZUP_Q_DELIVERIES"), R"([{"chips":30,"coins":0}])");
    EXPECT_TRUE(m_player.State().CanTap("Item0/PPRedeemButton"));
}

TEST_F(RedeemPlay, AnOrderThatRunsOutReturnsItsWholePriceOnce) {
    SaveUp("Pearl", kPrice);
    Open("PearlButton");
    OrderFirstItem();
    Press("PPRedeemProcessButton");
    WatchVideo(m_player, "PPRedeemWatchButton");
    // Read after the price was taken, so a full refund means this balance plus kPrice.
    const double balance = Balance(m_player, "Pearl");
    m_player.Quit();
    m_player.Skip(kDay);
    m_player.Restart();
    ReturnToMachine(m_player);
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance + kPrice, 0.001) << "the launch returns it";

    Open("PearlButton");
    Expect("The order ran out");
    m_player.Shot("redeem_ran_out");
    // The launch has already returned the price; neither opening the page nor another crash may
    // return it again.
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance + kPrice, 0.001);
    Crash(m_player);
    Open("PearlButton");
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance + kPrice, 0.001);
    EXPECT_EQ(m_player.GetText("ZUP_Q_DELIVERIES"), "");
}

// The request waits for the save that a full disk refuses, until its own time-out runs out: then the page
// says so and is usable again, and once the disk takes writes the next request goes out.
TEST_F(RedeemPlay, AnOrderHeldBackByAFullDiskFailsInTimeAndTheNextGoesOut) {
    SaveUp("Pearl", kPrice);
    m_player.Do("disk full");
    // Spinning on the full disk gives the game progress that it cannot save, and the order then
    // has to wait for that save.
    m_player.Press("SpinButton");
    m_player.Wait(4);
    Open("PearlButton");
    const double balance = Balance(m_player, "Pearl");
    OrderFirstItem();
    Expect("The order could not be placed. Nothing was taken.", 20);
    EXPECT_EQ(Balance(m_player, "Pearl"), balance);
    m_player.Back();
    m_player.WaitForPageToClose("TavrosiRedeemCashPage", 5);

    m_player.Do("disk free");
    Open("PearlButton");
    OrderFirstItem();
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance - kPrice, 0.001);
    Press("PPRedeemProcessButton");
    Expect("0/3");
}

TEST_F(RedeemPlay, VideosOfTheOrdersDayCountThoughThePrizesPageOpensOnlyAfterIt) {
    SaveUp("Pearl", kPrice);
    Open("PearlButton");
    OrderFirstItem();
    Press("PPRedeemProcessButton");
    Expect("0/3");
    const auto watched = m_player.GetInt("DATAUPLOADMore_show_ad_number");
    // These videos are watched while spinning, away from the prizes page. The loop waits for three
    // more than were counted when the order was placed.
    SpinUntil(m_player, [&] { return m_player.GetInt("DATAUPLOADMore_show_ad_number") >= watched + 3; });
    m_player.Kill();
    m_player.Skip(kDay);
    m_player.Restart();

    Open("PearlButton");
    // The day is over, but the three videos fell within it, so the order can still be sent instead
    // of running out.
    Expect("Send it on its way");
    EXPECT_FALSE(m_player.State().Shows("The order ran out"));
    const auto coins = Coins(m_player);
    Press("Item0/PPRedeemPassButton");
    m_player.Skip(kTransferSeconds);
    Expect("Delivered!");
    EXPECT_EQ(Coins(m_player), coins + 220'000);
}

TEST_F(RedeemPlay, TheExchangeOpensAfterADayAndPaysForTheWholeBalance) {
    ReturnToMachine(m_player);
    EXPECT_FALSE(m_player.State().CanTap("24ExchangeButton"));
    SaveUp("Pearl", 2);
    Open("24ExchangeButton");
    Expect("Time left: 23h 59m");
    Expect("The exchange opens when this timer ends.");
    m_player.Shot("exchange_wait");
    EXPECT_FALSE(m_player.State().CanTap("PPExchangeButton"));
    m_player.Skip(kDay);
    Expect("The exchange is open.");
    Expect("Open now");
    EXPECT_FALSE(m_player.State().Shows("opens when this timer ends")) << "once it is open";
    EXPECT_FALSE(m_player.State().Shows("without waiting"));
    m_player.Shot("exchange_open");
    Press("PPExchangeButton");
    Press("SendReviewButton");
    m_player.Shot("exchange_cash_out");

    // The cash-out takes the whole balance, so the amount is kept here to work out the coins due.
    const double balance = Balance(m_player, "Pearl");
    const auto coins = Coins(m_player);
    Press("PPCashOutButton");
    EXPECT_EQ(Balance(m_player, "Pearl"), 0);
    Press("PPRedeemProcessButton");
    WatchVideo(m_player, "PPRedeemWatchButton");
    m_player.Shot("exchange_videos");
    // One video was watched before this day passes. The exchange order does not run out as an
    // item's order does: its count goes back to 0/3 and all three videos are due again.
    m_player.Skip(kDay);
    Expect("0/3");
    WatchThreeVideos();
    Press("PPRedeemPassButton");
    m_player.Skip(kTransferSeconds);
    Expect("Delivered!");
    // Each hundredth of a carat pays 200 coins: 2.35 carats are 235 hundredths and bring 47,000
    // coins. Rounding comes before the multiplication, as 2.35 * 100 may fall just below 235 in
    // floating point.
    EXPECT_EQ(Coins(m_player), coins + std::lround(balance * 100) * 200);

    Press("PPCashOutButton");
    Expect("Not enough carats");
    EXPECT_TRUE(m_player.State().CanTap("PPCashOutButton"));
}

}  // namespace
}  // namespace vidovaro::test
