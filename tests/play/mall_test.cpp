/*
 * Plays the mall from its locked state to a delivered bundle, and checks what each step takes and
 * grants. An order passes through fixed stages: confirmed, freight paid by videos or a coupon,
 * pending, on the van, delivered. The first test lives through these with frames running, the
 * second skips the waiting times and kills the game between stages. The helpers recognise a stage
 * by words on the screen, so a changed text in the game breaks them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

// The first bundle.
constexpr double kPrice = 6;
// The checks after a delivery add these goods to the balances noted before it, so they have to
// agree with what the bundle grants.
constexpr int kChips = 15;
constexpr int kCoins = 50'000;
constexpr double kPendingSeconds = 60;
constexpr double kDeliverySeconds = 120;

constexpr const char* kMallOpen = "ZUP_QX_1102_AM_OUTLET_OPEN";
constexpr const char* kCoupons = "ZUP_VORNEL_1102_COUPON_NUMBER";

class MallPlay : public testing::Test {
protected:
    void Press(const std::string& button) {
        m_player.Press(button);
        m_player.Wait(1);
    }

    void Expect(const std::string& words, double seconds = 5) {
        m_player.WaitUntil([&](const GameState& state) { return state.Shows(words); }, seconds, words);
    }

    void Look(const std::string& words, const std::string& shot) {
        // The words have to appear within Expect's 5 seconds. They are not checked again after the
        // pause, so the picture shows the page 3.5 seconds later.
        Expect(words);
        m_player.Wait(3.5);
        m_player.Shot(shot);
    }

    void EnterMall() {
        ReturnToMachine(m_player);
        Press("UIHud/AMOutletButton");
        m_player.WaitForPage("TavrosiOLMall");
    }

    void ShowOrders() {
        EnterMall();
        Press("DeliveringButton");
    }

    void StartWithOpenMall(const std::string& amber) {
        // Both values are stored before the mall is entered, so a test can skip the way that opens
        // it.
        m_player.Set(kMallOpen, std::int64_t{1});
        m_player.Set("DATAUPLOADMore_cash_amount_Amber", amber);
        EnterMall();
    }

    std::int64_t VideosWatched() { return m_player.GetInt("DATAUPLOADMore_show_ad_number"); }

    /// Free chips and rivals' raids change the record too, so grants are counted where they are noted.
    std::ptrdiff_t Deliveries() { return std::ranges::count(m_player.GetText("ZUP_Q_DELIVERIES"), '{'); }

    Player m_player;
};

TEST_F(MallPlay, ANewPlayerOpensTheMallAndReceivesABundleForVideos) {
    SpinUntil(m_player,
              [&] { return Balance(m_player, "Pearl") >= 10 && Balance(m_player, "Amber") >= kPrice; });
    // EnterMall would wait in vain here, since the locked mall answers with an announcement
    // instead of its page.
    Press("UIHud/AMOutletButton");
    Look("To open the mall", "mall_locked");
    Press("TavrosiOutletWithdrawAnn/OkButton");
    m_player.WaitForPage("TavrosiLottTrialPopUp");
    ReturnToMachine(m_player);

    for (const char* button :
         {"PearlButton", "Item0/PPRedeemButton", "SendReviewButton", "PPRedeemProcessButton"})
        Press(button);
    Press("WalletExitButton");
    Look("THE MALL IS OPEN", "mall_opened");
    Press("EnterButton");
    Look("for use in this game only", "mall_items");

    const double amber = Balance(m_player, "Amber");
    Press("MallBuyButton");
    // Kept in a variable because the list below holds only a pointer to its characters.
    const std::string freight = "pay " + SkipPriceText();
    for (const char* term : {"6.00", "15 chips", "watch 2 videos", freight.c_str(), "Wait 1 min"})
        Expect(term);
    Look("Wait 2 min", "mall_order_form");
    // Leaving the form must cost nothing; the price is taken on confirmation.
    Press("OrderExitButton");
    EXPECT_EQ(Balance(m_player, "Amber"), amber);
    Press("MallBuyButton");
    Press("OrderConfirmButton");
    m_player.Shot("mall_waiting");
    Expect("Item is progressing.");
    // Amber won by spinning can have fractions that a double holds only nearly, hence the
    // tolerance.
    EXPECT_NEAR(Balance(m_player, "Amber"), amber - kPrice, 0.001);
    Look("0/2", "mall_freight");
    EXPECT_FALSE(m_player.State().Shows("coupon"));
    Press("DeliverBackButton");
    Look("PROCESSING", "mall_processing");

    // The count goes on from earlier videos, so the freight is measured as two more than now.
    const auto videos = VideosWatched();
    SpinUntil(m_player, [&] { return VideosWatched() >= videos + 2; });
    ShowOrders();
    Look("The order is pending", "mall_pending");
    Expect("on the van", kPendingSeconds);
    Look("on the van", "mall_delivering");
    // Noted while the goods are on the way and with no spin in between, so that the delivery
    // accounts for the whole difference.
    const auto chips = Chips(m_player);
    const auto coins = Coins(m_player);
    Expect("Delivered!", kDeliverySeconds);
    Look("You received", "mall_delivered");
    EXPECT_EQ(Chips(m_player), chips + kChips);
    EXPECT_EQ(Coins(m_player), coins + kCoins);

    Press("DeliverBackButton");
    EXPECT_FALSE(m_player.State().Shows("PROCESSING"));
    Press("DeliveringButton");
    Look("No orders", "mall_no_orders");
}

TEST_F(MallPlay, AKillInEveryStateTakesThePriceOnceAndGrantsTheGoodsOnce) {
    m_player.Set(kCoupons, std::int64_t{2});
    m_player.Set("CHIPS_NUMBER", std::int64_t{80});
    StartWithOpenMall("20");
    Press("MallBuyButton");
    // Pressed without the helper's pause of a second: the kill has to come half a second after the
    // confirmation, before the game says that the item is progressing.
    m_player.Press("OrderConfirmButton");
    m_player.Wait(0.5);
    ASSERT_FALSE(m_player.State().Shows("Item is progressing."));
    Crash(m_player);

    ShowOrders();
    Look("Pay with a coupon", "mall_freight_coupon");
    Press("MallPayFreightButton");
    Crash(m_player);

    ShowOrders();
    Expect("The order is pending");
    // Skipped time runs no frames, so the game has to find out from the clock that the stage is
    // over.
    m_player.Skip(kPendingSeconds);
    Expect("on the van");
    Crash(m_player);

    ShowOrders();
    Expect("on the van");
    EXPECT_EQ(Deliveries(), 0);
    const auto chips = Chips(m_player);
    m_player.Skip(kDeliverySeconds);
    Expect("Delivered!");
    // The second launch shows that the grant is not repeated once the order is gone: one delivery,
    // 15 chips more, 20 - 6 = 14 amber and one of two coupons left.
    for (int launch = 0; launch < 2; ++launch) {
        Crash(m_player);
        ShowOrders();
        Expect("No orders");
        EXPECT_EQ(Deliveries(), 1);
        EXPECT_EQ(Chips(m_player), chips + kChips);
        EXPECT_EQ(Balance(m_player, "Amber"), 20 - kPrice);
        EXPECT_EQ(m_player.GetInt(kCoupons), 1);
    }
}

TEST_F(MallPlay, WhatThePlayerCannotAffordIsRefused) {
    StartWithOpenMall("11.99");
    Press("Bundle[2]/MallBuyButton");
    Expect("Not enough carats");
    EXPECT_FALSE(m_player.State().CanTap("OrderConfirmButton"));

    // 11.99 covers the price of 6, so this order goes through and only its freight is refused. The
    // count of 0/2 still shows, so videos remain a way to pay.
    Press("MallBuyButton");
    Press("OrderConfirmButton");
    Press("MallPayFreightButton");
    Expect("Not enough coins");
    Expect("0/2");
}

TEST_F(MallPlay, EachLaunchAnnouncesWhatIsDue) {
    // The sign-in, which comes first, is left through its way out.
    const auto launchShows = [&](const std::string& page) {
        // Thirty looks give a launch 15 seconds. A page that is due ends the search at once; for
        // one that is not, the whole time passes.
        for (int look = 0; look < 30; ++look) {
            m_player.Wait(0.5);
            const GameState state = m_player.State();
            if (state.HasPage(page)) return true;
            if (state.CanTap("UISignAM/ExitButton")) m_player.Tap("UISignAM/ExitButton");
        }
        return false;
    };
    // The announcement is due on the second launch only. Each turn ends with a restart, so the
    // value below is set in the fourth launch before its first frame.
    for (const bool announced : {false, true, false}) {
        EXPECT_EQ(launchShows("TavrosiOutletWithdrawAnn"), announced);
        m_player.Restart();
    }
    m_player.Set("ZUP_QX_1102HAVE_FIRST_PURCHASE", std::int64_t{1});
    EXPECT_TRUE(launchShows("TavrosiOLStoreUnlockEvent"));
    EXPECT_EQ(m_player.GetInt(kMallOpen), 1);
}

}  // namespace
}  // namespace vidovaro::test
