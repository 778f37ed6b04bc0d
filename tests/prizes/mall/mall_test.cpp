/*
 * Runs the mall page in a launched game, from buying a bundle to its delivery. An order moves from
 * Info through PayFreight, Pending and InDelivering to Delivered: a web request confirms it and
 * takes the price, a coupon, coins or watched videos pay its freight, and time then brings the
 * delivery. Reaching Delivered grants the goods, or returns what was paid if the stored order is
 * unusable. The state lives in Prefs under keys ending in the order's name, which lets tests
 * damage it between steps.
 */
#include "engine/core/prefs.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/item_lists.h"
#include "prizes/mall/mall_page.h"
#include "prizes/mall/state_widgets.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/wallet/deliveries.h"
#include "sdk/rules/rules_api.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

using State = MallOrderState;

constexpr float kAmber = 100;
// Names the order that Order() returns and completes the Prefs keys that tests overwrite.
const std::string kOrder = "AM_OUTLET_Amber_0";

class Mall : public test::GameTest {
protected:
    void SetUp() override {
        Launch(Prizes::On);
        // The balance must cover the dearest bundle and two purchases of the first one, as tests
        // rely on both.
        TavrosiPPCardHandler::CollectCash("Amber", "FreeAM", kAmber);
        m_page = FindPage<TavrosiOLMall>();
        m_page->Enable(true);
    }

    /// The first button of that name.
    void Click(std::string_view button) { m_page->Owner().FindDescendant(button)->Get<Button>()->onClick(); }

    void Confirm() {
        Click("MallBuyButton");
        Click("OrderConfirmButton");
    }

    void Buy() {
        Confirm();
        // Leaves time for the answer to the request and the move to the next state. A failed
        // ASSERT here leaves Buy but not the test that called it.
        RunSeconds(2.5);
        ASSERT_EQ(Order().GetCurrState(), State::PayFreight);
    }

    void WaitForDelivery() {
        // Stops as soon as the order arrives and gives up after 185 seconds of game time.
        ASSERT_TRUE(RunUntil([&] { return Order().GetCurrState() == State::Delivered; }, 185));
    }

    TavrosiOLMallItemEntity& Order() { return *m_page->m_deliverHandler->m_items.front(); }
    static float Amber() { return TavrosiPPCardHandler::GetCash("Amber"); }

    Handle<TavrosiOLMall> m_page;
};

TEST_F(Mall, EveryBundleHasAPriceGoodsAndAtMostThreeVideos) {
    ASSERT_GE(m_page->m_itemHandler->m_items.size(), 4u);
    for (const TavrosiOLMallItemEntity* row : m_page->m_itemHandler->m_items) {
        EXPECT_TRUE(row->CanRedeem());
        EXPECT_FALSE(row->GetData()->m_prize.IsEmpty());
        EXPECT_LE(row->GetFreightVideos(), 3);
    }
}

TEST(MallRules, ABalancePaysFromThePriceOnAndNothingIsForSaleWithoutOne) {
    const struct {
        // A balance equal to the price is enough, while 0.01 less is not. A price of 0 means not
        // for sale, so even a balance of 100 does not afford it.
        float balance, price;
        bool affords;
    } cases[] = {{0, 6, false},  {5.99f, 6, false}, {6, 6, true},
                 {100, 6, true}, {100, 0, false},   {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CanAfford(c.balance, c.price), c.affords) << c.balance << " " << c.price;
}

TEST_F(Mall, ABundleTheBalanceDoesNotPayForIsLockedWhileTheListShows) {
    const auto lockedOnes = [&] {
        std::vector<float> prices;
        for (const TavrosiOLMallItemEntity* row : m_page->m_itemHandler->m_items) {
            // A row without this node, or with a hidden one, counts as unlocked.
            const Node* lock = row->Owner().FindDescendant("Short");
            if (lock && lock->IsActiveInScene()) prices.push_back(row->GetPrice());
        }
        return prices;
    };
    RunSeconds(1);
    EXPECT_TRUE(lockedOnes().empty());

    const auto& rows = m_page->m_itemHandler->m_items;
    // One cent below the last row's price should lock that row alone. This holds while the last
    // row is the dearest and no other has the same price.
    const float justShort = rows.back()->GetPrice() - 0.01f;
    TavrosiDumbrelUserData::SetCarats("Amber", justShort);
    RunFrames();
    EXPECT_EQ(lockedOnes(), std::vector{rows.back()->GetPrice()});
    for (const TavrosiOLMallItemEntity* row : rows) EXPECT_EQ(row->CanRedeem(), row->GetPrice() <= justShort);

    TavrosiDumbrelUserData::SetCarats("Amber", 0);
    RunFrames();
    EXPECT_EQ(lockedOnes().size(), rows.size());
    TavrosiDumbrelUserData::SetCarats("Amber", kAmber);
    RunFrames();
    EXPECT_TRUE(lockedOnes().empty());
}

TEST_F(Mall, ItsToastGoesWithIt) {
    // An empty balance makes the buy button show a toast instead of the confirmation.
    TavrosiDumbrelUserData::SetCarats("Amber", 0);
    RunFrames();
    Click("MallBuyButton");
    RunSeconds(0.5);
    ASSERT_TRUE(UIPopUp::I().IsShowing());
    Click("ExitButton");
    RunFrames(2);
    EXPECT_FALSE(m_page->IsEnabled());
    EXPECT_FALSE(UIPopUp::I().m_movHelper->Owner().IsActive());
}

TEST_F(Mall, AFailedRequestBlocksThePageForTwoSecondsAndTakesNothing) {
    m_http.Queue("/submitV2_1", test::FakeHttp::Failure());
    Confirm();
    // The checks at 1.9 and 2.2 seconds lie on either side of the two-second block. In the first
    // the exit button must do nothing.
    RunSeconds(1.9);
    Click("ExitButton");
    EXPECT_TRUE(m_page->IsEnabled());

    RunSeconds(0.3);
    EXPECT_FALSE(m_page->m_waitingIcon->IsActive());
    EXPECT_EQ(UIPopUp::I().m_text->GetText(), Localised("MENU_REDEEM_FAILED_TEXT"));
    EXPECT_EQ(Order().GetCurrState(), State::Info);
    EXPECT_EQ(Amber(), kAmber);
    // The single queued failure is used up, so the same bundle can now be bought, which shows that
    // the failed try left nothing behind.
    Buy();
}

TEST_F(Mall, AnAnswerThatComesAfterThePageClosedStartsTheOrderAndItsCountOfVideos) {
    // This video is watched before the order exists and must not count towards its freight.
    TavrosiSDKMoreApi::IncShowAdNumber();
    m_http.hanging = true;
    Confirm();
    RunSeconds(3);
    EXPECT_TRUE(m_page->m_waitingIcon->IsActive());
    m_page->Dismiss();
    m_http.hanging = false;
    RunFrames(2);
    // The price is taken when the answer arrives, even though the page was closed by then.
    EXPECT_EQ(Amber(), kAmber - m_page->m_itemHandler->m_items.front()->GetPrice());

    // One video leaves the freight unpaid and the second pays it. Had the video from before the
    // order been counted, the first round would already reach Pending.
    for (const State reached : {State::PayFreight, State::Pending}) {
        TavrosiSDKMoreApi::IncShowAdNumber();
        m_page->Enable(true);
        Click("DeliveringButton");
        RunFrames(2);
        EXPECT_EQ(Order().GetCurrState(), reached);
    }
}

TEST_F(Mall, ABundleCanBeBoughtAgainAndEachOrderGrantsOnce) {
    const Prize goods = Order().GetData()->m_prize;
    for (std::size_t orders = 1; orders <= 2; ++orders) {
        Buy();
        // Exactly the freight price is added, so the coins can pay for this order's delivery.
        TavrosiGameUserData::AddCoins(PrizeTable::I().SKIP_PRICE);
        const int coins = TavrosiGameUserData::GetCoins();
        Click("MallPayFreightButton");
        RunSeconds(1);
        EXPECT_EQ(Order().GetCurrState(), State::Pending);
        WaitForDelivery();
        // The order has been delivered by now, so this further step must not grant the goods
        // again. The coins and the list of deliveries are compared after it to prove that.
        Order().NextState();
        EXPECT_EQ(TavrosiGameUserData::GetCoins(), coins - PrizeTable::I().SKIP_PRICE + goods.coins);
        // The list grows by one equal entry with each order: one after the first round, two after
        // the second.
        EXPECT_EQ(Deliveries::Latest(), std::vector(orders, goods));
        // Closes the finished order, so that the next round can buy the same bundle.
        Click("DeliverBackButton");
    }
}

TEST_F(Mall, TheFreightLooksLockedWhileNeitherACouponNorTheCoinsPayItAndThenPaysNothing) {
    TavrosiDumbrelUserData::SetCoupons(0);
    Buy();
    const int price = PrizeTable::I().SKIP_PRICE;
    const Node& pay = *Order().Owner().FindDescendant("MallPayFreightButton");
    // Coins and coupons may change while the list shows.
    const auto lockShows = [&](int coupons, int coins) {
        TavrosiDumbrelUserData::SetCoupons(coupons);
        // Removing the current coins first makes the new amount exact, whatever an earlier case
        // left behind.
        TavrosiGameUserData::RemoveCoins(TavrosiGameUserData::GetCoins());
        TavrosiGameUserData::AddCoins(coins);
        RunFrames(1);
        // One frame has to pass before the mark follows the new amounts.
        return Order().Owner().GetInChildren<TavrosiOLMallPayFreight>()->m_shortMark->IsActiveInScene();
    };
    const struct {
        int coupons, coins;
        // The lock goes at exactly the price, and one coupon opens it without any coins.
        bool locked;
    } cases[] = {{0, 0, true}, {0, price - 1, true}, {0, price, false}, {0, price * 3, false}, {1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(lockShows(c.coupons, c.coins), c.locked) << c.coupons << " " << c.coins;

    ASSERT_TRUE(lockShows(0, price - 1));
    // The button only looks locked. It has to stay usable because its click tells the player what
    // is missing; the state and the coins remain as they were.
    EXPECT_TRUE(pay.Get<Button>()->Interactable()) << "it says what is missing";
    Click("MallPayFreightButton");
    EXPECT_EQ(UIPopUp::I().m_text->GetText(), Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    EXPECT_EQ(Order().GetCurrState(), State::PayFreight);
    EXPECT_EQ(TavrosiGameUserData::GetCoins(), price - 1);

    EXPECT_FALSE(lockShows(0, price));
    Click("MallPayFreightButton");
    EXPECT_EQ(Order().GetCurrState(), State::Pending);
    // The amounts that locked the freight before no longer matter, since the order has left
    // PayFreight.
    EXPECT_FALSE(lockShows(0, 0)) << "once paid, nothing is locked";
}

TEST_F(Mall, AnUnreadableOrderReturnsItsPriceAndItsCoupon) {
    TavrosiDumbrelUserData::SetCoupons(1);
    Buy();
    Click("MallPayFreightButton");
    EXPECT_EQ(TavrosiDumbrelUserData::GetCoupons(), 0);
    // The text breaks off after the key, so it cannot be parsed and the goods are lost. The coupon
    // and the price must still come back.
    Prefs::SetString(MallOrderRecord::OrderKey(kOrder), "{\"amount\":");
    WaitForDelivery();

    EXPECT_EQ(Amber(), kAmber);
    EXPECT_EQ(TavrosiDumbrelUserData::GetCoupons(), 1);
    EXPECT_TRUE(Deliveries::Latest().empty());
    EXPECT_EQ(Order().Owner().GetInChildren<TavrosiOLMallDelivered>()->m_requirementText->GetText(),
              Localised("MENU_MALL_RETURNED_TEXT"));
}

TEST_F(Mall, AMissingOrderReturnsTheCoinsOfItsFreightOnce) {
    TavrosiDumbrelUserData::SetCoupons(0);
    TavrosiGameUserData::AddCoins(PrizeTable::I().SKIP_PRICE);
    const int coins = TavrosiGameUserData::GetCoins();
    // Paid with coins, and then, in the next order of the same bundle, with videos.
    for (const bool withCoins : {true, false}) {
        Buy();
        if (withCoins) {
            Click("MallPayFreightButton");
            ASSERT_EQ(TavrosiGameUserData::GetCoins(), coins - PrizeTable::I().SKIP_PRICE);
        } else {
            for (int video = 0; video < Order().GetFreightVideos(); ++video)
                TavrosiSDKMoreApi::IncShowAdNumber();
            Click("DeliveringButton");
            RunFrames(2);
            ASSERT_EQ(Order().GetCurrState(), State::Pending);
        }
        // Erasing the order after its freight is paid leaves nothing to deliver, which makes its
        // arrival a return.
        Prefs::Erase(MallOrderRecord::OrderKey(kOrder));
        WaitForDelivery();
        EXPECT_EQ(Amber(), kAmber) << withCoins;
        EXPECT_EQ(TavrosiGameUserData::GetCoins(), coins) << withCoins;
        EXPECT_EQ(TavrosiDumbrelUserData::GetCoupons(), 0) << withCoins;
        Click("DeliverBackButton");
    }
}

TEST_F(Mall, AFreightIsSettledWithItsDeliverySoNoLaterFaultReturnsItAgain) {
    TavrosiDumbrelUserData::SetCoupons(1);
    TavrosiGameUserData::AddCoins(PrizeTable::I().SKIP_PRICE);
    // The coupon pays the first order's freight, and coins the second's.
    for (int order = 0; order < 2; ++order) {
        Buy();
        Click("MallPayFreightButton");
        WaitForDelivery();
        // Taken after the delivery, so it includes the goods' coins. Any later rise could only be
        // a second return.
        const int coins = TavrosiGameUserData::GetCoins();
        // A damaged store puts the delivered order back on the van, without its goods.
        Prefs::SetInt("ZUP_Q_1102_CURR_STATE_" + kOrder, static_cast<int>(State::InDelivering));
        Prefs::Erase(MallOrderRecord::OrderKey(kOrder));
        // Moves the order from InDelivering to Delivered a second time. The goods are missing now,
        // which would normally return the freight, but the first delivery already settled it.
        Order().NextState();
        EXPECT_EQ(TavrosiDumbrelUserData::GetCoupons(), 0) << order;
        EXPECT_EQ(TavrosiGameUserData::GetCoins(), coins) << order;
        Click("DeliverBackButton");
        EXPECT_FALSE(MallOrderRecord::IsBoughtByCoupon(kOrder));
        EXPECT_EQ(MallOrderRecord::GetFreightCoins(kOrder), 0);
    }
}

TEST_F(Mall, AnOrderOfNothingReturnsItsPrice) {
    Buy();
    // Takes the order out of PayFreight without paying, so only the price is left to return.
    Order().NextState();
    // This text parses without error but holds no goods, so it must be handled like an unreadable
    // order.
    Prefs::SetString(MallOrderRecord::OrderKey(kOrder), R"({"amount":6,"chips":0,"coins":0})");
    WaitForDelivery();
    EXPECT_EQ(Amber(), kAmber);
}

TEST_F(Mall, DamagedStatesAndDatesStrandNoBundle) {
    // Values below, just above and far above the range of states are read as Info, where the
    // bundle can be bought again.
    for (const int state : {-7, 5, std::numeric_limits<int>::max()}) {
        Prefs::SetInt("ZUP_Q_1102_CURR_STATE_" + kOrder, state);
        EXPECT_EQ(Order().GetCurrState(), State::Info);
    }
    Buy();
    Order().NextState();
    // A start time far in the future would keep the order waiting for thousands of years if it
    // were believed. It must arrive within the usual wait all the same.
    Prefs::SetString("ZUP_Q_1102_PENDING_TIME_" + kOrder, "9999-01-01T00:00:00Z");
    Order().UpdateAmount();
    WaitForDelivery();
}

}  // namespace
}  // namespace vidovaro
