/*
 * Checks how log records are queued, put into batches, posted and retried. Log only adds to the
 * queue; a Driver component calls UpdateSend each frame, so nothing is sent until the test lets
 * frames run. The fake HTTP client keeps the requests, and SentRecords and RecordsOf turn them
 * back into records to compare. A second fixture puts the client that waits for the save on disk
 * between the queue and the wire. Heartbeats and the plain retry helper are tested on the same
 * driver.
 */
#include "sdk/analytics/analytics.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "platform/held_http_client.h"
#include "platform/sqlite_store.h"
#include "sdk/core/sdk.h"
#include "sdk/core/sdk_http.h"
#include "sdk/sent_logs.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/stalled_disk.h"

namespace vidovaro::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// The queue alone, driven as the SDK core drives it.
class Analytics : public EngineTest {
protected:
    struct Driver : Component {
        // The identity is read anew on each frame, so a test may change it after logging and
        // before the batch is sent.
        void OnFrame() override { TavrosiSDKAnalytics::Instance().UpdateSend(*this, identity); }
        StaticInfo identity{"game", ""};
    };

    Analytics() { m_http.Serve(kLogPath, FakeHttp::Success("anything")); }

    static void LogMany(int count) {
        for (int i = 0; i < count; ++i) TavrosiSDK::Log("event");
    }
    std::size_t Requests() const { return m_http.requests.size(); }

    Driver& m_driver = NewNode().Add<Driver>();
};

TEST_F(Analytics, SendsARecordByteForByteAndKeepsItOutOfTheDebugLog) {
    const LogCapture log;
    TavrosiSDK::Log("hello", {{"text", "é/\"\n\x7f"}});
    m_driver.identity.sessionId = "session";
    // The first batch goes out about 3 seconds in, so nothing may be sent at 2.9 and one request
    // must exist at 3.2.
    RunSeconds(2.9);
    EXPECT_EQ(Requests(), 0);
    RunSeconds(0.3);

    const std::string body =
        R"({"__logs__":[{"value":"{\"text\":\"\\u00e9/\\\"\\n\\u007f\"}","ev":"hello","clientTs":"1894708800",)"
        R"("logIndex":"0","gameName":"game","deviceId":"0123456789abcdef0123456789abcdef",)"
        R"("package":"game.vidovaro","appVersion":"1.0.0","platform":"android","sessionId":"session"}]})";
    ASSERT_EQ(Requests(), 1);
    const platform::HttpRequest& request = m_http.requests[0];
    EXPECT_EQ(request.method, platform::HttpRequest::Method::Post);
    EXPECT_EQ(request.url, "http://localhost/logstores/sdklog/track");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.timeoutSeconds, 5);
    EXPECT_THAT(request.headers, ElementsAre(Pair("Content-Type", "application/json;charset=utf-8"),
                                             Pair("x-log-apiversion", "0.6.0"),
                                             Pair("x-log-bodyrawsize", std::to_string(body.size()))));
    EXPECT_THAT(log.lines, testing::Contains("dd:send log success"));
    EXPECT_THAT(log.lines, Each(Not(HasSubstr(m_device.id))));
}

TEST_F(Analytics, WaitingRecordsGoOutInBatchesWithoutAPause) {
    LogMany(250);
    ASSERT_TRUE(RunUntil([&] { return Requests() == 1; }));
    // Only the first batch waits for the timer. One frame each is enough for the other two, so 250
    // records leave as 100, 100 and 50.
    RunFrames(2);

    std::vector<std::size_t> sizes;
    for (const auto& request : m_http.requests) sizes.push_back(RecordsOf(request).size());
    EXPECT_THAT(sizes, ElementsAre(100, 100, 50));
    EXPECT_EQ(SentRecords(m_http).back().at("value"), "{}");
}

TEST_F(Analytics, KeepsTheFirstThousandRecordsWhileOffline) {
    m_device.reachable = false;
    LogMany(1000);
    // The queue holds 1000 records and refuses the next one, so the oldest are kept. Indexes start
    // at 0, which makes 999 the last one to arrive once the device is online.
    EXPECT_FALSE(TavrosiSDKAnalytics::Instance().AddLog(TavrosiSDKLogItem("one too many")));
    RunSeconds(30);
    EXPECT_EQ(Requests(), 0);

    m_device.reachable = true;
    RunSeconds(6);
    ASSERT_EQ(SentRecords(m_http).size(), 1000);
    EXPECT_EQ(SentRecords(m_http).back().at("logIndex"), "999");
}

TEST_F(Analytics, AFailingBatchIsTriedThreeTimesFiveSecondsApartAndThenDropped) {
    std::vector<double> times;
    // This handler replaces the successful reply from the constructor and notes when each attempt
    // arrives. Running for 60 seconds shows that no fourth attempt follows the ones at 3, 8 and
    // 13.
    m_http.Serve(kLogPath, [&](const platform::HttpRequest&) {
        times.push_back(m_clock.RealSeconds());
        return FakeHttp::Failure(503, "unavailable");
    });
    LogMany(1);
    RunSeconds(60);

    const auto near = [](double seconds) { return testing::DoubleNear(seconds, 0.2); };
    EXPECT_THAT(times, ElementsAre(near(3), near(8), near(13)));
    EXPECT_THAT(Column(SentRecords(m_http), "logIndex"), ElementsAre("0", "0", "0"));
}

// Requests that pile up would hold what the queue may not.
TEST_F(Analytics, AnUnansweredBatchHoldsBackTheNext) {
    m_http.hanging = true;
    LogMany(250);
    RunSeconds(60);
    EXPECT_EQ(Requests(), 1);
}

/// The queue behind the save on disk, whose writes every request waits for.
class AnalyticsBehindTheSave : public EngineTest {
protected:
    struct Driver : Component {
        void OnFrame() override { TavrosiSDKAnalytics::Instance().UpdateSend(*this, StaticInfo("game", "")); }
    };

    AnalyticsBehindTheSave() {
        Settings settings = Settings::Bundled();
        settings.SetText("logHost", "http://localhost");
        m_engine.emplace(Platform{m_clock, m_save, m_held, m_device, m_vibrator, m_renderer, m_audio},
                         std::move(settings), 1, Vec2{540, 960});
        m_wire.Serve(kLogPath, FakeHttp::Success("anything"));
        NewNode().Add<Driver>();
    }
    // The engine uses the save and the held client, which are members of this class and are
    // destroyed before the base class and its engine. Resetting the engine here ends its use of
    // them first.
    ~AnalyticsBehindTheSave() override { m_engine.reset(); }

    TempFolder m_folder;
    platform::SqliteStore m_save{m_folder / "save.db"};
    std::unique_ptr<FakeHttp> m_fake = std::make_unique<FakeHttp>();
    // This reference has to be bound before the next member but one moves the pointer away. The
    // fake object itself stays where it is, so the reference remains valid.
    FakeHttp& m_wire = *m_fake;
    platform::HeldHttpClient m_held{std::move(m_fake), m_save, m_clock};
};

// While the disk refuses writes, the batch that waits for them is dropped once its attempts have timed out,
// and only then is the next taken.
TEST_F(AnalyticsBehindTheSave, NoBatchIsTakenWhileTheLastIsHeld) {
    {
        const FullDisk full;
        // This write cannot reach the full disk, so the requests that follow are held back.
        // Records 0 to 99 time out and are dropped, and the batch starting at 100 waits. After the
        // flush it is sent, and one frame later the batch starting at 200 follows.
        m_save.Set("launches", 1);
        for (int record = 0; record < 250; ++record) TavrosiSDK::Log("event");
        RunSeconds(30);
    }
    EXPECT_TRUE(m_save.Flush());
    RunFrames(1);
    std::vector<std::string> firstOfEach;
    for (const auto& request : m_wire.requests)
        firstOfEach.push_back(RecordsOf(request).front().at("logIndex"));
    EXPECT_THAT(firstOfEach, ElementsAre("100", "200")) << "the first batch timed out, and the next waited";
}

TEST_F(Analytics, AReplyThatIsNotAcceptedCountsAsAFailedAttempt) {
    std::vector<std::string> outcome;
    // The server answers with success, but the callback rejects the body, which counts as a
    // failure. A retryTimes of 2 means two requests in total, not two more after the first. The
    // fail callback runs once, after the last attempt, and the last callback then receives false.
    TavrosiSDKBase::HttpSendWithRetry(
        m_driver, TavrosiSDKBase::BuildGet(std::string("http://localhost") + kLogPath),
        {.retryTimes = 2,
         .retryInterval = 1,
         .success = [](const std::string&) { return false; },
         .fail = [&](std::int64_t, const std::string& message) { outcome.push_back(message); },
         .last = [&](bool isSuccess) { outcome.emplace_back(isSuccess ? "succeeded" : "failed"); }});
    RunSeconds(5);
    EXPECT_EQ(Requests(), 2);
    EXPECT_THAT(outcome, ElementsAre("http is success but parse erorr and retry time is limited", "failed"));
}

TEST_F(Analytics, HeartbeatsDoubleTheirIntervalAndSettleAtFiveMinutes) {
    TavrosiSDKHeartbeat heartbeat;
    heartbeat.StartToSend(m_driver);
    RunSeconds(1245);
    const auto beats = SentRecords(m_http, "heartbeat");
    // The wait doubles to 320 once before it settles at 300. The gaps add up to 1230 seconds, so
    // 1245 leave time to send the last beat. The third beat reports the 10 + 20 seconds that have
    // passed.
    EXPECT_THAT(Gaps(beats), ElementsAre(10, 20, 40, 80, 160, 320, 300, 300));
    EXPECT_EQ(beats.at(2).at("value"), R"({"passTime":"30"})");
}

TEST_F(Analytics, RecordsFromManyThreadsAllArriveWithIndexesOfTheirOwn) {
    // Waiting until just before the first send makes the threads log while batches are being
    // taken. Their 800 records stay below the queue's limit of 1000, so none may be missing.
    RunSeconds(2.9);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) threads.emplace_back(LogMany, 200);
        // The threads are joined at the end of this block, so nothing is still logging when the
        // records are counted.
        RunSeconds(1);
    }
    RunSeconds(6);
    const auto indexes = Column(SentRecords(m_http), "logIndex");
    EXPECT_EQ(indexes.size(), 800);
    EXPECT_EQ(std::set(indexes.begin(), indexes.end()).size(), 800);
}

}  // namespace
}  // namespace vidovaro::test
