/*
 * Plays the redeeming of prizes through the real pages, from a tap on an item's button to the
 * coins or the refund. An order passes through processing, the video stage, waiting and
 * transferring, and ends in a delivery or a failed transfer, after which the item is available
 * again. Tests either tap their way there or end the stages by direct calls, and move the clock
 * where a stage waits for time. Some overwrite the prefs between two steps to show what a damaged
 * record leads to. The later tests add withdrawal pages of their own, which are not among those
 * that the launch creates.
 */
#include <gmock/gmock.h>

#include "content/dormant/redeem_info_pages.h"
#include "content/kit/kit.h"
#include "content/redeem/redeem_parts.h"
#include "engine/core/prefs.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/feedback/inform_scroll_text.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/dormant/redeem_requirement_handler.h"
#include "prizes/redeem/exchange_entry.h"
#include "prizes/redeem/exchange_panel.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/redeem/video_stages.h"
#include "prizes/wallet/deliveries.h"
#include "prizes/wallet/wallet_handler.h"
#include "prizes/wallet/withdraw_handler.h"
#include "prizes/wallet/withdraw_page.h"
#include "prizes/wallet/withdrawals.h"
#include "sdk/rules/rules_api.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

using namespace std::chrono_literals;
namespace Record = TavrosiDumbrelUserData;
using TavrosiGameUserData::GetCoins;

// The stored order of the first pearl item, the one that Item() returns; it holds the amount paid
// and the prize.
constexpr const char* kOrder = "ZUP_Q_ORDER_Pearl_0";

class Redeem : public GameTest {
protected:
    void SetUp() override { Launch(Prizes::On); }

    static TavrosiRedeemCashPage& Page() { return *FindPage<TavrosiRedeemCashPage>(); }
    static UIPPPackage& Item() { return *Page().m_ppWaletHandler->m_pps.front(); }
    static float Pearls() { return Record::GetCarats(Currency::Pearl); }
    static void Earn(float carats) { TavrosiPPCardHandler::CollectCash("Pearl", "PearlPP", carats); }
    static std::string Toast() { return UIPopUp::I().m_text->GetText(); }

    /// Taps the first visible button of that name.
    void Press(const Component& within, std::string_view name) {
        // Time runs before the search, because only buttons that are active at that moment are
        // found, and a row or dialog may still be on its way in.
        RunSeconds(0.6);
        for (const Button* button : within.Owner().GetAllInChildren<Button>(Search::ActiveOnly)) {
            if (button->Owner().Name() != name) continue;
            Tap(button->Owner());
            return RunSeconds(0.2);
        }
        // Records a failure but does not end the test, so the checks that follow still run and
        // report.
        ADD_FAILURE() << "no " << name;
    }

    // Leaves the item in Processing if the balance covers its price and the request succeeds.
    // Without the balance, or with a failing server, the item stays available.
    void Order() {
        TavrosiRedeemCashPage::OpenWallet(Currency::Pearl);
        Press(Item(), "PPRedeemButton");
        Press(Page(), "SendReviewButton");
    }

    void RunToTransfer() {
        // The order of the calls matters: each one acts only in its own stage and does nothing in
        // another. Together they take the item from Processing to the start of its transfer.
        Item().ProcessingEnd(true);
        Item().OrderRequestEnd(true);
        Item().WaitingForTransferEnd();
    }

    void Pass(TimeSpan time) {
        // The clock jumps without running the time between; the frames afterwards let the pages
        // notice the new time.
        m_clock.Advance(TotalSeconds(time));
        RunFrames(2);
    }
};

TEST_F(Redeem, ABalanceMadeOfManySmallWinsPaysAPriceThatItJustReaches) {
    // 0.01 has no exact float, and a thousand plain additions of it do not give exactly 10. The
    // order must still go through and leave no remainder behind.
    for (int win = 0; win < 1000; ++win) Earn(0.01f);
    Order();
    EXPECT_TRUE(Item().IsProcessing());
    EXPECT_EQ(Pearls(), 0);
}

TEST_F(Redeem, AFailedRequestTakesNothingAndCanBeMadeAgain) {
    // The server answers the order with an error, so the price must not have been taken for good,
    // and the item's button must open the request dialog again.
    m_http.Serve("/submitV2_1", [](const auto&) { return FakeHttp::Failure(500, ""); });
    Earn(10);
    Order();
    EXPECT_TRUE(Item().IsAvailable());
    EXPECT_EQ(Pearls(), 10);
    EXPECT_TRUE(Toast().starts_with("The order could not be placed"));
    Press(Item(), "PPRedeemButton");
    EXPECT_TRUE(Page().Owner().FindChild("Request")->IsActive());
}

TEST_F(Redeem, TransitionsOutOfTurnDoNothing) {
    Earn(10);
    Order();
    const int coins = GetCoins();
    // The item is in Processing, and each of these calls belongs to a later stage. None may move
    // it, pay coins or refund pearls.
    Item().OrderRequestEnd(false);
    Item().WaitingForTransferEnd();
    Item().TransferringEnd();
    Item().TransferringFailedEnd();
    Item().DeliveringEnd();
    EXPECT_TRUE(Item().IsProcessing());
    EXPECT_EQ(Pearls(), 0);
    EXPECT_EQ(GetCoins(), coins);
}

TEST_F(Redeem, SkippingTheVideosLooksLockedAndTakesItsPriceOnlyWhenItIsThere) {
    Earn(10);
    Order();
    Press(Item(), "PPRedeemProcessButton");
    const int price = PrizeTable::I().SKIP_PRICE;
    const Node& skip = *Item().Owner().FindDescendant("PPRedeemSkipAdsButton");
    // The coins may change while the row shows.
    const auto lockShows = [&](int coins) {
        TavrosiGameUserData::RemoveCoins(GetCoins());
        TavrosiGameUserData::AddCoins(coins);
        RunFrames(1);
        return Item().m_orderHandlerRule2->m_skipLock->IsActiveInScene();
    };
    // The lock depends on whether the coins reach the price: one coin less shows it, the exact
    // price does not.
    for (const auto& [coins, locked] :
         {std::pair{0, true}, {price - 1, true}, {price, false}, {price * 3, false}})
        EXPECT_EQ(lockShows(coins), locked) << coins;

    ASSERT_TRUE(lockShows(price - 1));
    EXPECT_TRUE(skip.Get<Button>()->Interactable()) << "it says what is missing";
    Press(Item(), "PPRedeemSkipAdsButton");
    EXPECT_EQ(Toast(), "Not enough coins");
    EXPECT_TRUE(Item().IsOrderRequest());
    // The missing coin brings the balance to exactly the price, so the skip goes through and
    // leaves 0.
    TavrosiGameUserData::AddCoins(1);
    Press(Item(), "PPRedeemSkipAdsButton");
    EXPECT_TRUE(Item().IsWaitingForTransfer());
    EXPECT_EQ(GetCoins(), 0);
}

struct StageWithoutVideos : CurrencyOrderRequest {
    // With no videos to watch, the progress would be zero divided by zero; the stage has to treat
    // that as complete.
    Terms ReadTerms() const override { return {.videos = 0, .videoBase = 0, .deadline = ServerNow() + 1h}; }
};

TEST_F(Redeem, AStageThatNeedsNoVideosHasAFullMeterAndIsPassed) {
    Earn(10);
    Order();
    Item().ProcessingEnd(true);
    const VideoStage& laidOut = *Item().m_orderHandlerRule2;
    // The stage is added bare, so it borrows the meter and texts of the one laid out in the row
    // before it is shown.
    auto& stage = Item().Owner().AddChild("Stage").Add<StageWithoutVideos>();
    stage.m_meter = laidOut.m_meter;
    stage.m_videoProgressText = laidOut.m_videoProgressText;
    stage.m_requirementText = laidOut.m_requirementText;
    stage.m_deliveryText = laidOut.m_deliveryText;
    stage.Show(Item());
    // Showing the stage is enough to pass it, since no video will come that could do so.
    EXPECT_EQ(stage.m_meter->fillAmount, 1);
    EXPECT_TRUE(Item().IsWaitingForTransfer());
}

TEST_F(Redeem, TheStoredOrderDecidesBetweenGrantAndRefund) {
    struct Case {
        const char* stored;
        int coins;
        float refund;
    };
    // Only a prize of valid numbers is granted. Coins written as text, or negative chips beside
    // coins too large for an int, give back the stored amount of 7. If the amount is unusable as
    // well, or the text is not JSON, the item's own price of 10 is refunded.
    const Case cases[] = {{R"({"amount":7,"chips":0,"coins":123})", 123, 0},
                          {R"({"amount":7,"chips":0,"coins":"123"})", 0, 7},
                          {R"({"amount":7,"chips":-1,"coins":99999999999})", 0, 7},
                          {R"({"amount":1e300})", 0, 10},
                          {"[", 0, 10}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        Earn(10);
        Order();
        RunToTransfer();
        // Replaces the order after it was placed and before the transfer ends, which is when it is
        // read.
        Prefs::SetString(kOrder, test.stored);
        // Coins and refunds of earlier cases stay with the player, so the result is measured
        // against the balances at this point.
        const int coins = GetCoins();
        const float pearls = Pearls();
        Pass(2min);
        EXPECT_EQ(Item().GetStage(), test.coins > 0 ? RedeemStage::Delivering : RedeemStage::TransferFailed);
        // Long enough for either ending, delivery or failure, to finish and free the item; the
        // stored order must be gone by then.
        RunSeconds(5.1);
        EXPECT_TRUE(Item().IsAvailable());
        EXPECT_EQ(GetCoins(), coins + test.coins);
        EXPECT_EQ(Pearls(), pearls + test.refund);
        EXPECT_FALSE(Prefs::Has(kOrder));
    }
}

TEST_F(Redeem, ATransferDatedInTheFutureTakesNoLongerThanAnyOther) {
    Earn(10);
    Order();
    RunToTransfer();
    // Taken at its word, this start would keep the transfer running for 10000 hours. It must end
    // after the usual two minutes instead.
    Prefs::SetDate("ZUP_Q_TRANSFERRING_TIME_Pearl_0", ServerNow() + 10000h);
    Page().UpdateAmounts();
    Pass(2min);
    EXPECT_TRUE(Item().IsDelivering());
}

TEST_F(Redeem, AnOrderEndingBeneathTheExchangeDoesNotOpenIt) {
    Earn(10);
    Order();
    RunToTransfer();
    // The exchange now covers the wallet while the order's transfer and delivery run out
    // underneath.
    TavrosiRedeemCashPage::OpenExchange();
    Pass(2min);
    RunSeconds(3.1);
    ASSERT_TRUE(Item().IsAvailable());
    // The wait bar belongs to the closed exchange and must still be there after the order has
    // ended.
    EXPECT_TRUE(Page().Owner().FindDescendant("WaitBar")->IsActive());
}

// A balance at the exchange's target opens it at once, without its day; below the target it stays closed, and
// its press is refused even where it reaches the button.
TEST_F(Redeem, TheExchangeOpensAtItsTargetAndRefusesItsPressWhileClosed) {
    const float target = TavrosiPPCardHandler::GetTargetAmount("Pearl", 0);
    ASSERT_GT(target, 1);
    for (const float balance : {target - 0.01f, target}) {
        SCOPED_TRACE(balance);
        // Tops the balance up to the wanted value; the second round adds only the last hundredth.
        Earn(balance - Pearls());
        TavrosiRedeemCashPage::OpenExchange();
        RunSeconds(1);
        PPWinRealHandler& exchange = *Page().m_24ExchangeHandler;
        const bool open = balance >= target;
        EXPECT_EQ(exchange.IsOpen(), open);
        EXPECT_EQ(exchange.m_exchangeButton->Interactable(), open);
        // Goes straight to the page's handler, past the button that may not be pressed, to show
        // that the page itself refuses while the exchange is closed.
        Page().OnButtonClicked(*exchange.m_exchangeButton);
        RunSeconds(0.5);
        EXPECT_EQ(Page().m_sendReveiwHandler->IsShowing(), open) << "the request for the whole balance";
        Page().Exit();
        RunSeconds(1);
    }
}

TEST_F(Redeem, TheExchangeClosesAfterFourteenWorkingDaysButNotOverAnOrder) {
    Record::RemoveFreeCollectPP();
    // Without a start date the exchange does not age, so even a hundred days leave it open.
    Pass(24h * 100);
    EXPECT_TRUE(PP24hExchangeOnOff::IsOpen());
    PP24hExchangeOnOff::SetStartDateTime();
    // Two calendar weeks hold only ten working days. The third week brings them to fifteen, past
    // the fourteen allowed.
    Pass(24h * 14);
    EXPECT_TRUE(PP24hExchangeOnOff::IsOpen());
    Pass(24h * 7);
    EXPECT_FALSE(PP24hExchangeOnOff::IsOpen());
    // An order under way on the exchange's own item keeps it open beyond its time.
    Record::SetItemProcessing("Pearl", TavrosiPackageEntity::k24HourItem);
    EXPECT_TRUE(PP24hExchangeOnOff::IsOpen());
}

TEST_F(Redeem, TheTickerKeepsTheLatestTenDeliveries) {
    Prefs::SetString("ZUP_Q_DELIVERIES", "{garbage");
    EXPECT_TRUE(Deliveries::Latest().empty());
    // The newest comes first: of the chips 1 to 12, the list holds 12 down to 3, and the two
    // oldest are dropped.
    for (int chips = 1; chips <= 12; ++chips) Deliveries::Note({chips, 0});
    const std::vector<Prize> latest = Deliveries::Latest();
    ASSERT_EQ(latest.size(), 10u);
    EXPECT_EQ(latest.front().chips, 12);
    EXPECT_EQ(latest.back().chips, 3);
}

TEST_F(Redeem, TheRequirementsOfAnItemGateItsButton) {
    auto& panel = content::RequirementPanel(Page());
    TavrosiRedeemCashPage::OpenWallet(Currency::Pearl);
    Earn(10);
    TavrosiSDKMoreApi::IncShowAdNumber();
    panel.Show(Item());
    EXPECT_EQ(panel.m_req2Text->PlainText(), "2: Receive 3 video rewards (1/3)");
    // One video of three keeps the way to the redeem page closed; the two counted below complete
    // the requirement.
    EXPECT_FALSE(panel.GotoRedeem());
    for (int video = 0; video < 2; ++video) TavrosiSDKMoreApi::IncShowAdNumber();
    EXPECT_TRUE(panel.GotoRedeem());
}

struct WalletOnlyPage : WithdrawPage {
    // Hands every click to the wallet's own handling, so the page needs no buttons beyond those of
    // the view and dialog.
    void OnButtonClicked(Button& button) override { OnWalletButtonClicked(button); }
};

/// A page of a wallet's withdrawals and its request dialog, among the game's pages.
template <class PageType>
PageType& AddWithdrawPage(Wallet wallet) {
    Node& node = Instantiate(
        [wallet](Node& pages) -> Node& {
            auto& page = content::Page<PageType>(pages);
            content::AddWithdrawView(page, wallet, "MENU_PRIZES_TITLE");
            content::AddRequestDialog(page);
            return page.Owner();
        },
        TavrosiAllUIHandler::I->Owner());
    return *node.Get<PageType>();
}

TEST_F(Redeem, WithdrawalsGetARowEachAndPayOnceWhateverTheStoredCount) {
    auto& page = AddWithdrawPage<WalletOnlyPage>(Wallet::Lottery);
    const TavrosiPPCardHandler::WalletScope lottery(Wallet::Lottery);
    page.Enable(true);
    page.m_withdrawHandler->Show();
    for (const float carats : {2.0f, 3.0f}) {
        Record::AddCarats("Pearl", carats);
        Press(page, "PPWithdrawButton");
        Press(page, "SendReviewButton");
        EXPECT_EQ(Pearls(), 0);
        // Damages the stored count after each withdrawal. The next one must still get the id that
        // follows the existing rows, and the final count is 2.
        Prefs::SetInt("ZUP_QZ_LOTTERY_PP_AMOUNT_ID", INT_MAX);
    }
    EXPECT_EQ(Withdrawals(Wallet::Lottery).GetAmountID(), 2);
    const auto& rows = page.m_withdrawHandler->m_walletHandler->m_pps;
    ASSERT_EQ(rows.size(), 2u);

    Pass(10min + 1s);
    const int coins = GetCoins();
    // Only the second row is sent on, so exactly its 3 carats are paid; the first row has to stay
    // where it waits.
    Press(*rows[1], "PPRedeemPassButton");
    Pass(2min);
    RunSeconds(3.1);
    EXPECT_EQ(GetCoins(), coins + 3 * PrizeTable::I().COINS_PER_CARAT);
    EXPECT_TRUE(Record::IsItemRedeemed("PearlLOTT", 1));
    EXPECT_TRUE(rows[0]->IsWaitingForTransfer());
    EXPECT_FALSE(rows[1]->Owner().IsActive());
}

/// The line of the panel's ticker, or nothing while its bar is hidden.
std::optional<std::string> TickerLine(const UIPPWalletHandler& panel) {
    if (!panel.m_tickerBar->IsActive()) return std::nullopt;
    return panel.m_ticker->m_text->PlainText();
}

TEST_F(Redeem, AWithdrawalIsOnItsWalletsTickerFromItsOrderToItsDelivery) {
    auto& page = AddWithdrawPage<WalletOnlyPage>(Wallet::Lottery);
    const TavrosiPPCardHandler::WalletScope lottery(Wallet::Lottery);
    const UIPPWalletHandler& panel = *page.m_withdrawHandler->m_walletHandler;
    page.Enable(true);
    page.m_withdrawHandler->Show();
    EXPECT_EQ(TickerLine(panel), std::nullopt);

    Record::AddCarats("Pearl", 2);
    Press(page, "PPWithdrawButton");
    Press(page, "SendReviewButton");
    const UIPPPackage& row = *panel.m_pps.front();
    // Looks three times, seven seconds apart, so that the player's own order is seen to stay on
    // the ticker as its lines change.
    for (int line = 0; line < 3; ++line) {
        EXPECT_THAT(TickerLine(panel).value_or(""),
                    testing::AllOf(testing::HasSubstr("buys"), testing::HasSubstr("40,000 coins")))
            << line;
        RunSeconds(7);
    }

    Pass(10min + 1s);
    Press(row, "PPRedeemPassButton");
    Pass(2min);
    RunSeconds(10);
    EXPECT_FALSE(row.Owner().IsActive());
    EXPECT_THAT(TickerLine(panel).value_or(""),
                testing::AllOf(testing::HasSubstr("received"), testing::HasSubstr("40,000 coins")));
}

/// Keeps the toasts that it shows.
struct ToastKeepingPage : WalletOnlyPage {
    // Does not pass the text on, so nothing appears on the screen and the list holds each toast in
    // its order.
    void ShowPopupText(const std::string& text, float /*delay*/) override { toasts.push_back(text); }
    std::vector<std::string> toasts;
};

TEST_F(Redeem, ARequestThatIsNotSentIsAnsweredOnce) {
    auto& page = AddWithdrawPage<ToastKeepingPage>(Wallet::Normal);
    page.Enable(true);
    UIPPPackage& item = *page.m_withdrawHandler->m_packageNode;

    // First with nothing to redeem, then with another request under way.
    for (const bool isAnotherPending : {false, true}) {
        if (isAnotherPending) {
            Earn(1);
            // The other request gets no answer and therefore stays under way while the item's own
            // request is tried.
            m_http.hanging = true;
            ASSERT_TRUE(TavrosiSDKMoreApi::SendReviewByItem({"Pearl", "other", 1}, {}, {}));
        }
        page.toasts.clear();
        EXPECT_FALSE(page.m_sendReveiwHandler->SendReviewAllAmount(item, page));
        // Gives a second toast the time to appear, since the check is for exactly one.
        RunSeconds(1);
        EXPECT_THAT(page.toasts, testing::ElementsAre(Localised("MENU_REDEEM_FAILED_TEXT")))
            << isAnotherPending;
        EXPECT_FALSE(page.m_waitingIcon->IsActive());
    }
    // The one request is the other item's; neither refused attempt reached the server.
    EXPECT_EQ(m_http.RequestsTo("/submitV2_1").size(), 1u);
}

}  // namespace
}  // namespace vidovaro::test
