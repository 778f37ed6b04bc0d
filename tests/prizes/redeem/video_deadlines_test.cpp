/*
 * Checks when an order's videos take it on to the next stage, and when its day runs out and the
 * price is refunded or, for the exchange, a new day begins. Decisions come from three sides: a
 * video being counted, a pass over all orders, and an answer of the time service, which the tests
 * here hook up themselves. Until the service has answered, videos are only stored with the best
 * moment known, and the answer settles them. The tests write prefs as an earlier run would have
 * left them, then move the clock and let the rules or the service answer. The order of those two
 * answers is itself part of several cases.
 */
#include "prizes/redeem/video_deadlines.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/exchange_panel.h"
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
namespace Record = TavrosiDumbrelUserData;

// The amount stored with each order, and so the refund expected when one runs out.
constexpr float kPaid = 10;

class VideoDeadlinesTest : public PrizeRulesTest {
protected:
    // The hook outlives a single test, so the destructor clears it again; otherwise answers in
    // later tests would still decide orders.
    VideoDeadlinesTest() { TavrosiTimeHandler::onServerTime = VideoDeadlines::OnServerTime; }
    ~VideoDeadlinesTest() override { TavrosiTimeHandler::onServerTime = nullptr; }

    /// An order that has paid `kPaid` and has just entered `stage`, whose row has read its terms.
    static ItemOrder Begin(std::string_view saveText, int id, RedeemStage stage) {
        const ItemOrder item = ItemOrder::Named(saveText, id).value();
        // The order is stored before its stage begins, because a refund is read from it.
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

    /// An order request that an earlier run started at `start`, `watched` videos ago.
    static ItemOrder Stored(int id, DateTime start, int watched) {
        const ItemOrder item = Begin("Pearl", id, OrderRequest);
        // Overwrites what Begin has just recorded. With 5 videos counted and 2 watched, the mark
        // becomes 3, and the difference gives the 2 back.
        Prefs::SetDate(Format("ZUP_Q_ORDER_REQUEST_TIME_Pearl_{0}", id), start);
        Prefs::SetInt(Format("ZUP_Q_ORDER_REQUEST_AD_Pearl_{0}", id),
                      TavrosiSDKMoreApi::GetShowAdNumber() - watched);
        return item;
    }

    /// As the game counts videos, whatever page shows them.
    static void CountVideos(int videos) {
        for (int video = 0; video < videos; ++video) {
            // The number goes up first, so the decision already includes the new video.
            TavrosiSDKMoreApi::IncShowAdNumber();
            VideoDeadlines::OnVideoCounted();
        }
    }

    static int Watched(const ItemOrder& item) {
        // Videos are not counted per order; each order remembers the count at its start, and the
        // difference is its own progress.
        return TavrosiSDKMoreApi::GetShowAdNumber() - VideoDeadlines::OrderRequestTerms(item).videoBase;
    }

    void Pass(TimeSpan time) { m_clock.Advance(TotalSeconds(time)); }

    /// What an earlier run, in which the service had last answered at `answer`, `ahead` of the device, knew.
    static void LastAnswer(DateTime answer, std::chrono::seconds ahead) {
        Prefs::SetDate(TavrosiTimeHandler::LAST_ANSWER, answer);
        // The offset is what must be added to the device's clock to get the service's: minus 30
        // hours for a device that runs 30 hours ahead.
        Prefs::SetInt(TavrosiTimeHandler::DEVICE_OFFSET, static_cast<int>(ahead.count()));
    }

    /// Videos that an earlier run counted at `at` without an answer from the service.
    static void StoreEarlierVideos(int videos, DateTime at) {
        for (int video = 0; video < videos; ++video) {
            TavrosiSDKMoreApi::IncShowAdNumber();
            // Each video is stored under the number that the counter reached with it, which lets
            // an order leave out those from before its own start. No decision is called here, as
            // the videos belong to a run that is over.
            Prefs::SetDate(EarlyVideoKey(TavrosiSDKMoreApi::GetShowAdNumber()), at);
        }
    }

    static std::string EarlyVideoKey(int counted) { return Format("ZUP_Q_EARLY_VIDEO_{0}", counted); }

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
    // Three videos are needed within 24 hours. With two in time and one late, the late one does
    // not count, and the price comes back.
    const Case cases[] = {{"all in time", 3, 0, WaitingForTransfer, 0},
                          {"more than enough", 5, 0, WaitingForTransfer, 0},
                          {"the last one late", 2, 1, Available, kPaid},
                          {"none", 0, 0, Available, kPaid}};
    AnswerTime();
    StartRules();
    int id = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const ItemOrder item = Begin("Pearl", id++, OrderRequest);
        const double pearls = Cash("Pearl");
        Pass(1h);
        CountVideos(test.inTime);
        // Together with the hour before, this is one second past the order's day.
        Pass(23h + 1s);
        CountVideos(test.late);
        DecideAll();  // The next launch.
        // The second pass must find nothing left to do, or the refund would be paid twice.
        DecideAll();
        EXPECT_EQ(item.Stage(), test.stage);
        EXPECT_DOUBLE_EQ(Cash("Pearl"), pearls + test.refund);
        EXPECT_EQ(Prefs::Has(item.OrderKey()), test.refund == 0);
        EXPECT_EQ(ItemOrder::TakeRunOutNotices("Pearl"), test.refund > 0);
        EXPECT_FALSE(ItemOrder::TakeRunOutNotices("Pearl")) << "it is told once";
    }
}

TEST_F(VideoDeadlinesTest, TheNoticeOfARefundIsStoredWithItForThePageOfItsOwnWallet) {
    AnswerTime();
    StartRules();
    const ItemOrder pearl = Begin("Pearl", 0, OrderRequest);
    const ItemOrder amber = Begin("Amber", 1, OrderRequest);
    Pass(24h + 1s);
    DecideAll();
    EXPECT_EQ(pearl.Stage(), Available);
    EXPECT_TRUE(Prefs::Has("ZUP_Q_RUN_OUT_Pearl_0")) << "a restart keeps what is stored";
    // The lottery wallet's name begins with the normal wallet's, but it must neither report nor
    // use up the notice of the other.
    EXPECT_FALSE(ItemOrder::TakeRunOutNotices("PearlLOTT"));
    EXPECT_TRUE(ItemOrder::TakeRunOutNotices("Amber"));
    EXPECT_TRUE(pearl.TakeRunOutNotice()) << "as its own row tells it";
    EXPECT_FALSE(ItemOrder::TakeRunOutNotices("Pearl"));
    EXPECT_EQ(amber.Stage(), Available);
}

TEST_F(VideoDeadlinesTest, TheExchangesNewDayCountsTheVideoThatCameAfterTheOldOneRanOut) {
    AnswerTime();
    StartRules();
    const ItemOrder item = Begin("Pearl", ItemOrder::k24HourItem, OrderRequest);
    // These two fall in the first day and are lost with it. The new day starts with the late video
    // alone, so progress is 1 and not 3.
    CountVideos(2);
    Pass(24h + 1s);
    CountVideos(1);
    const VideoDeadlines::Terms terms = VideoDeadlines::OrderRequestTerms(item);
    EXPECT_EQ(item.Stage(), OrderRequest);
    EXPECT_GT(terms.deadline, ServerNow() + 23h);
    EXPECT_EQ(Watched(item), 1);

    Pass(23h);
    // One video from the start of the new day and two more make the three needed, within 24 hours
    // of that start.
    CountVideos(PrizeTable::I().ORDER_VIDEOS - 1);
    EXPECT_EQ(item.Stage(), WaitingForTransfer);
    EXPECT_DOUBLE_EQ(Cash("Pearl"), 0);
    EXPECT_FALSE(ItemOrder::TakeRunOutNotices("Pearl"));
}

TEST_F(VideoDeadlinesTest, AWithdrawalGoesOnEarlyWithItsVideosAndAtTheLatestWhenItsTimeIsUp) {
    AnswerTime();
    StartRules();
    const ItemOrder quick = Begin("PearlLOTT", 0, Processing);
    // Counted before the other two orders begin, so the videos belong to this one alone.
    CountVideos(PrizeTable::I().PROCESSING_VIDEOS);
    EXPECT_EQ(quick.Stage(), WaitingForTransfer);

    const ItemOrder slow = Begin("PearlPUZZLE", 0, Processing);
    const ItemOrder pressed = Begin("Pearl", 0, Processing);
    // No video is watched for either order, so time alone decides. It moves the puzzle wallet's
    // withdrawal on but not the normal wallet's order.
    Pass(PrizeTable::I().PROCESSING_TIME + 1s);
    DecideAll();
    EXPECT_EQ(slow.Stage(), WaitingForTransfer);
    EXPECT_EQ(pressed.Stage(), Processing) << "the normal wallet's processing waits for its button";
    EXPECT_TRUE(TavrosiRedeemEntityPage::HaveItemPurchased());
}

TEST_F(VideoDeadlinesTest, ARefundWaitsUntilTheAmountCanBePaidBack) {
    AnswerTime();
    const ItemOrder beforeRules = Begin("Amber", 0, OrderRequest);
    const ItemOrder unreadable = Begin("Amber", 1, OrderRequest);
    // The order's day will run out, but without a readable amount there is nothing certain to pay
    // back.
    Prefs::SetString(unreadable.OrderKey(), "[");
    Pass(24h + 1s);
    CountVideos(PrizeTable::I().ORDER_VIDEOS);
    EXPECT_EQ(beforeRules.Stage(), OrderRequest);
    EXPECT_DOUBLE_EQ(Cash("Amber"), 0);

    // The videos came after the day had ended, so the refund was due before but had to wait for
    // the reward rules. It is paid once, for the readable order only.
    StartRules();
    EXPECT_EQ(beforeRules.Stage(), Available) << "the rules answer at launch, late videos or none";
    EXPECT_DOUBLE_EQ(Cash("Amber"), kPaid);
    EXPECT_EQ(unreadable.Stage(), OrderRequest) << "its row knows the price";
}

TEST_F(VideoDeadlinesTest, TheStagesWaitForTheTimeServiceAndAreDecidedOnItsClockWhenItAnswers) {
    // The reward rules answer first. The device is 30 hours ahead of the service.
    StartRules();
    for (int video = 0; video < 5; ++video) TavrosiSDKMoreApi::IncShowAdNumber();
    // Whole seconds keep the equality checks below from depending on a fraction.
    const DateTime serverNow = std::chrono::floor<std::chrono::seconds>(DeviceNow() - 30h);
    // By the device's clock this order looks 32 hours old and would be refunded, while on the
    // service's clock it is 2 hours old.
    const ItemOrder open = Stored(0, serverNow - 2h, 0);
    const ItemOrder watching = Stored(1, serverNow - 2h, 2);
    const ItemOrder exchange = Stored(ItemOrder::k24HourItem, serverNow - 25h, 2);
    const std::string openStart = Prefs::GetString("ZUP_Q_ORDER_REQUEST_TIME_Pearl_0");
    const std::string exchangeStart = Prefs::GetString("ZUP_Q_ORDER_REQUEST_TIME_Pearl_-1");
    Prefs::SetDate("ZUP_QZ_24H_EX_PP_TIME_0011", serverNow);

    DecideAll();
    // This is the third video for `watching`, yet it must not move the order on before the service
    // has answered.
    CountVideos(1);
    Pass(1min);
    EXPECT_EQ(open.Stage(), OrderRequest) << "22 hours are left on the service's clock";
    EXPECT_EQ(watching.Stage(), OrderRequest);
    EXPECT_EQ(exchange.Stage(), OrderRequest);
    EXPECT_DOUBLE_EQ(Cash("Pearl"), 0);
    EXPECT_EQ(PPWinRealHandler::Get24hDateTime(), serverNow) << "though it lies ahead of the device";
    EXPECT_EQ(Prefs::GetString("ZUP_Q_ORDER_REQUEST_TIME_Pearl_0"), openStart);
    EXPECT_EQ(Prefs::GetString("ZUP_Q_ORDER_REQUEST_TIME_Pearl_-1"), exchangeStart);
    EXPECT_EQ(Prefs::GetString("ZUP_QZ_24H_EX_PP_TIME_0011"), ToText(serverNow));

    // The video was counted a minute before this answer. That is within the day of `watching`,
    // begun 2 hours ago, but past that of `exchange`, begun 25 hours ago, which therefore starts a
    // new day.
    AnswerTime(serverNow);
    EXPECT_EQ(open.Stage(), OrderRequest);
    EXPECT_EQ(VideoDeadlines::OrderRequestTerms(open).deadline, serverNow + 22h);
    EXPECT_EQ(watching.Stage(), WaitingForTransfer) << "the video came within its day";
    EXPECT_EQ(exchange.Stage(), OrderRequest);
    EXPECT_EQ(Watched(exchange), 1) << "the video came after its day and counts toward the next";
    EXPECT_EQ(PPWinRealHandler::Get24hDateTime(), serverNow);

    // The deadline of `open` was 22 hours after the answer. It has one video by then, so it runs
    // out and is refunded.
    Pass(22h + 1s);
    DecideAll();
    EXPECT_EQ(open.Stage(), Available);
    EXPECT_DOUBLE_EQ(Cash("Pearl"), kPaid);
}

TEST_F(VideoDeadlinesTest, VideosOfRunsThatHadNoAnswerAreDecidedOnceAtTheirMomentsByTheFirstAnswer) {
    // Ordered 47 hours before this run by the service, which is 30 hours behind the device; three videos an
    // hour later.
    StartRules();
    const DateTime serverNow = std::chrono::floor<std::chrono::seconds>(DeviceNow() - 30h);
    // The offset lets the device's clock be corrected even before this run gets an answer of its
    // own.
    LastAnswer(serverNow - 47h, -30h);
    const ItemOrder order = Stored(0, serverNow - 47h, 0);
    const ItemOrder late = Stored(1, serverNow - 47h, 0);
    // One hour into an order whose day ended 23 hours before this run. Judged at the time of the
    // answer these videos would be late; judged at their own moments they are in time.
    StoreEarlierVideos(PrizeTable::I().ORDER_VIDEOS, serverNow - 46h);
    // The order `late` began after the third video: only the fourth, two hours ago in this run, counts for
    // it.
    Prefs::SetInt("ZUP_Q_ORDER_REQUEST_AD_Pearl_1", TavrosiSDKMoreApi::GetShowAdNumber());
    DecideAll();
    CountVideos(1);
    Pass(2h);
    EXPECT_EQ(order.Stage(), OrderRequest);
    EXPECT_EQ(late.Stage(), OrderRequest);
    EXPECT_TRUE(Prefs::Has(EarlyVideoKey(TavrosiSDKMoreApi::GetShowAdNumber()))) << "it waits for the answer";

    AnswerTime(serverNow + 2h);
    EXPECT_EQ(order.Stage(), WaitingForTransfer) << "its videos came within its day";
    EXPECT_EQ(late.Stage(), Available) << "one video of three";
    EXPECT_DOUBLE_EQ(Cash("Pearl"), kPaid);
    EXPECT_TRUE(Prefs::KeysStartingWith("ZUP_Q_EARLY_VIDEO_").empty()) << "forgotten with their decision";

    // A repeated answer finds the orders decided and the stored videos gone, so it neither pays
    // again nor changes a stage.
    VideoDeadlines::OnServerTime();  // The next launch's answer.
    EXPECT_DOUBLE_EQ(Cash("Pearl"), kPaid);
    EXPECT_EQ(order.Stage(), WaitingForTransfer);
}

TEST_F(VideoDeadlinesTest, AVideoOfARunWithoutAnAnswerStartsTheExchangesNewDayWhereItCame) {
    StartRules();
    const DateTime serverNow = std::chrono::floor<std::chrono::seconds>(DeviceNow());
    LastAnswer(serverNow - 30h, 0s);
    // The first day ended six hours ago, and its two videos go with it.
    const ItemOrder exchange = Stored(ItemOrder::k24HourItem, serverNow - 30h, 2);
    StoreEarlierVideos(1, serverNow - 5h);

    AnswerTime(serverNow);
    EXPECT_EQ(exchange.Stage(), OrderRequest);
    EXPECT_EQ(Watched(exchange), 1);
    // The new day begins with the video five hours ago and not with the answer: 24 - 5 leaves 19
    // hours.
    EXPECT_EQ(VideoDeadlines::OrderRequestTerms(exchange).deadline, serverNow + 19h);
}

TEST_F(VideoDeadlinesTest, AVideoStoredOnADeviceDaysAheadCountsAsOfTheAnswerThatDecidesIt) {
    // Both orders began five hours before the answer. The run that stored the video had no answer, and its
    // device ran three days ahead of the service.
    StartRules();
    const DateTime serverNow = std::chrono::floor<std::chrono::seconds>(DeviceNow());
    LastAnswer(serverNow - 5h, 0s);
    const ItemOrder order = Stored(0, serverNow - 5h, 0);
    const ItemOrder exchange = Stored(ItemOrder::k24HourItem, serverNow - 5h, 0);
    // Taken literally, this moment lies past the deadline of both orders. A video cannot have come
    // after the answer that decides it, so it counts as of the answer, five hours into the day.
    StoreEarlierVideos(1, serverNow + 72h);

    AnswerTime(serverNow);
    for (const ItemOrder& item : {order, exchange}) {
        SCOPED_TRACE(item.id);
        EXPECT_EQ(item.Stage(), OrderRequest) << "the video came in time";
        EXPECT_EQ(Watched(item), 1);
        EXPECT_EQ(VideoDeadlines::OrderRequestTerms(item).deadline, serverNow + 19h) << "its day goes on";
    }
    EXPECT_DOUBLE_EQ(Cash("Pearl"), 0);
    EXPECT_FALSE(ItemOrder::TakeRunOutNotices("Pearl"));
}

TEST_F(VideoDeadlinesTest, AVideoBeforeTheAnswerIsStoredInItsFrameAtTheBestMomentKnownOnTheServicesClock) {
    struct Case {
        const char* what;
        // Each from the device's clock now.
        std::optional<TimeSpan> lastAnswer;
        std::chrono::seconds ahead;
        std::optional<TimeSpan> videoBefore;
        TimeSpan expected;
    };
    // The stored moment is the latest of three: the corrected device clock, the last answer and
    // the video before. In the last row these are 0, -10 and 3 hours, which gives 3; in the
    // second, -5 and -10 give -5.
    const Case cases[] = {
        {"no answer yet", std::nullopt, 0s, std::nullopt, 0h},
        {"corrected by the last answer's difference", -10h, -5h, std::nullopt, -5h},
        {"a device set back since the last answer", 5h, 0s, std::nullopt, 5h},
        {"a device set back since the video before", -10h, 0s, 3h, 3h},
    };
    StartRules();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // What the case before stored would otherwise push this one forward, since a video is not
        // placed before an earlier one.
        for (const std::string& key : Prefs::KeysStartingWith("ZUP_Q_EARLY_VIDEO_")) Prefs::Erase(key);
        Prefs::Erase(TavrosiTimeHandler::LAST_ANSWER);
        Prefs::Erase(TavrosiTimeHandler::DEVICE_OFFSET);
        const DateTime now = std::chrono::floor<std::chrono::seconds>(DeviceNow());
        if (test.lastAnswer) LastAnswer(now + *test.lastAnswer, test.ahead);
        if (test.videoBefore) StoreEarlierVideos(1, now + *test.videoBefore);
        CountVideos(1);
        // Read at once, with no frame run in between, because the video has to be stored as it is
        // counted.
        EXPECT_EQ(Prefs::GetDate(EarlyVideoKey(TavrosiSDKMoreApi::GetShowAdNumber())), now + test.expected);
    }
}

TEST_F(VideoDeadlinesTest, ADeviceBehindTheServiceRewritesNoStoredDate) {
    // The service is five hours ahead of the device; the exchange's countdown began an hour ago by it.
    const DateTime serverNow = std::chrono::floor<std::chrono::seconds>(DeviceNow() + 5h);
    Prefs::SetDate("ZUP_QZ_24H_EX_PP_TIME_0011", serverNow - 1h);
    // To the device this start lies four hours in the future. It must not be taken for a damaged
    // date and set to now, or the deadline would be wrong once the service answers.
    const ItemOrder item = Stored(0, serverNow - 1h, 0);
    StartRules();
    EXPECT_EQ(PPWinRealHandler::Get24hDateTime(), serverNow - 1h);
    EXPECT_EQ(VideoDeadlines::OrderRequestTerms(item).deadline, serverNow + 23h);

    AnswerTime(serverNow);
    EXPECT_EQ(PPWinRealHandler::Get24hDateTime(), serverNow - 1h);
    EXPECT_EQ(VideoDeadlines::OrderRequestTerms(item).deadline, serverNow + 23h);
    EXPECT_EQ(Prefs::GetString("ZUP_QZ_24H_EX_PP_TIME_0011"), ToText(serverNow - 1h));
}

/// A device whose clock was right at the service's last answer, when the order began, and has been set wrong
/// since.
struct WrongClock {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    /// How far the device's clock is ahead of the service's.
    TimeSpan deviceAhead;
    /// How long before the videos the order began, on the service's clock.
    TimeSpan ordered;
    RedeemStage stage;
    double refund;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes when
// a case fails.
void PrintTo(const WrongClock& clock, std::ostream* out) {
    *out << clock.name;
}

class VideoDeadlinesOfThisRun : public VideoDeadlinesTest, public testing::WithParamInterface<WrongClock> {};

TEST_P(VideoDeadlinesOfThisRun, DecideTheVideosAtTheirTrueMomentsWhenTheServiceAnswersLater) {
    // The service answers five hours after the videos. The device's clock, corrected by the last answer's
    // difference, puts them on the other side of the order's deadline than the real time elapsed does.
    const WrongClock& clock = GetParam();
    StartRules();
    // The true moment of the videos on the service's clock, found by taking the device's error
    // away.
    const DateTime watched = std::chrono::floor<std::chrono::seconds>(DeviceNow()) - clock.deviceAhead;
    LastAnswer(watched - clock.ordered, 0s);
    const ItemOrder item = Stored(0, watched - clock.ordered, 0);
    CountVideos(PrizeTable::I().ORDER_VIDEOS);
    // The last difference was zero, so the moment stored at first still carries the whole error of
    // the device.
    EXPECT_EQ(Prefs::GetDate(EarlyVideoKey(TavrosiSDKMoreApi::GetShowAdNumber())),
              watched + clock.deviceAhead)
        << "stored at the best moment known";
    Pass(5h);

    // Counting back the five hours that really passed in this run gives the true moment,
    // `watched`, whatever the device's clock showed.
    AnswerTime(watched + 5h);
    EXPECT_EQ(item.Stage(), clock.stage);
    EXPECT_DOUBLE_EQ(Cash("Pearl"), clock.refund);
    EXPECT_TRUE(Prefs::KeysStartingWith("ZUP_Q_EARLY_VIDEO_").empty());
}

// Set ahead by 10 hours, videos 20 hours into the order look 30 hours late but are in time. Set
// back by 10, videos at 30 hours look like 20 but are too late, so the price is refunded.
INSTANTIATE_TEST_SUITE_P(WrongClocks, VideoDeadlinesOfThisRun,
                         testing::Values(WrongClock{"SetAhead", 10h, 20h, WaitingForTransfer, 0},
                                         WrongClock{"SetBack", -10h, 30h, Available, kPaid}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vidovaro::test
