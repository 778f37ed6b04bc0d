#include "prizes/redeem/video_deadlines.h"

#include "engine/core/prefs.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/prize.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/stored_order.h"
#include "sdk/rules/rules_api.h"
#include "support/prize_rules_test.h"

namespace vidovaro::test {
namespace {

using namespace std::chrono_literals;
using enum RedeemStage;
using VideoDeadlines::DecideAll;
using VideoDeadlines::TakeRunOutNotice;
namespace Record = TavrosiDumbrelUserData;

constexpr float kPaid = 10;

class VideoDeadlinesTest : public PrizeRulesTest {
protected:
    /// An order that has paid `kPaid` and has just entered `stage`, whose row has read its terms.
    static ItemOrder Begin(std::string_view saveText, int id, RedeemStage stage) {
        const ItemOrder item = ItemOrder::Named(saveText, id).value();
        StoredOrder::Save(item.OrderKey(), kPaid, Prize{.chips = 40});
        Record::SetItemProcessing(item.saveText, id);
        if (stage == OrderRequest) {
            Record::SetItemOrderRequest(item.saveText, id);
            VideoDeadlines::OrderRequestTerms(item);
        } else {
            VideoDeadlines::ProcessingTerms(item, PrizeTable::I().PROCESSING_VIDEOS);
        }
        return item;
    }

    /// As the game counts videos, whatever page shows them.
    static void CountVideos(int videos) {
        for (int video = 0; video < videos; ++video) {
            TavrosiSDKMoreApi::IncShowAdNumber();
            DecideAll();
        }
    }

    void Pass(TimeSpan time) { m_clock.Advance(TotalSeconds(time)); }

    static double Cash(const char* currency) { return TavrosiSDKMoreApi::GetCash(currency); }
};

TEST_F(VideoDeadlinesTest, AnOrderRequestGoesOnWithVideosOfItsDayAndRunsOutOnceWithoutThem) {
    struct Case {
        const char* what;
        int inTime;
        int late;
        RedeemStage stage;
        double refund;
    };
    const Case cases[] = {{"all in time", 3, 0, WaitingForTransfer, 0},
                          {"more than enough", 5, 0, WaitingForTransfer, 0},
                          {"the last one late", 2, 1, Available, kPaid},
                          {"none", 0, 0, Available, kPaid}};
    StartRules();
    int id = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const ItemOrder item = Begin("Pearl", id++, OrderRequest);
        const double pearls = Cash("Pearl");
        Pass(1h);
        CountVideos(test.inTime);
        Pass(23h + 1s);
        CountVideos(test.late);
        DecideAll();  // The next launch.
        DecideAll();
        EXPECT_EQ(item.Stage(), test.stage);
        EXPECT_DOUBLE_EQ(Cash("Pearl"), pearls + test.refund);
        EXPECT_EQ(Prefs::Has(item.OrderKey()), test.refund == 0);
        EXPECT_EQ(TakeRunOutNotice(), test.refund > 0);
    }
}

TEST_F(VideoDeadlinesTest, TheExchangesOrderRequestStartsANewDayInsteadOfRunningOut) {
    StartRules();
    const ItemOrder item = Begin("Pearl", ItemOrder::k24HourItem, OrderRequest);
    CountVideos(1);
    Pass(24h + 1s);
    CountVideos(1);
    const VideoDeadlines::Terms terms = VideoDeadlines::OrderRequestTerms(item);
    EXPECT_EQ(item.Stage(), OrderRequest);
    EXPECT_GT(terms.deadline, ServerNow() + 23h);
    EXPECT_EQ(terms.videoBase, TavrosiSDKMoreApi::GetShowAdNumber()) << "a late video counts in no day";

    Pass(23h);
    CountVideos(PrizeTable::I().ORDER_VIDEOS);
    EXPECT_EQ(item.Stage(), WaitingForTransfer);
    EXPECT_DOUBLE_EQ(Cash("Pearl"), 0);
    EXPECT_FALSE(TakeRunOutNotice());
}

TEST_F(VideoDeadlinesTest, AWithdrawalGoesOnEarlyWithItsVideosAndAtTheLatestWhenItsTimeIsUp) {
    StartRules();
    const ItemOrder quick = Begin("PearlLOTT", 0, Processing);
    CountVideos(PrizeTable::I().PROCESSING_VIDEOS);
    EXPECT_EQ(quick.Stage(), WaitingForTransfer);

    const ItemOrder slow = Begin("PearlPUZZLE", 0, Processing);
    const ItemOrder pressed = Begin("Pearl", 0, Processing);
    Pass(PrizeTable::I().PROCESSING_TIME + 1s);
    DecideAll();
    EXPECT_EQ(slow.Stage(), WaitingForTransfer);
    EXPECT_EQ(pressed.Stage(), Processing) << "the normal wallet's processing waits for its button";
    EXPECT_TRUE(TavrosiRedeemEntityPage::HaveItemPurchased());
}

TEST_F(VideoDeadlinesTest, ARefundWaitsUntilTheAmountCanBePaidBack) {
    const ItemOrder beforeRules = Begin("Amber", 0, OrderRequest);
    const ItemOrder unreadable = Begin("Amber", 1, OrderRequest);
    Prefs::SetString(unreadable.OrderKey(), "[");
    Pass(24h + 1s);
    CountVideos(PrizeTable::I().ORDER_VIDEOS);
    EXPECT_EQ(beforeRules.Stage(), OrderRequest);
    EXPECT_DOUBLE_EQ(Cash("Amber"), 0);

    StartRules();
    EXPECT_EQ(beforeRules.Stage(), Available) << "the rules answer at launch, late videos or none";
    EXPECT_DOUBLE_EQ(Cash("Amber"), kPaid);
    EXPECT_EQ(unreadable.Stage(), OrderRequest) << "its row knows the price";
}

}  // namespace
}  // namespace vidovaro::test
