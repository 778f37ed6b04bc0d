/*
 * Checks the clock kept from a server's timestamp, and the countdowns that depend on it, against
 * prepared HTTP replies. Ask starts a request and runs frames until the handler is idle, so
 * replies must be set up before it.
 */
#include "framework/time/time_handler.h"

#include "engine/core/prefs.h"
#include "framework/time/time_counter.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace std::chrono_literals;
using test::FakeHttp;

class ServerTime : public test::EngineTest {
protected:
    // Local time is nine hours ahead: 20:00 UTC on March 1 is 05:00 on March 2, which is the date
    // stored below.
    ServerTime() : EngineTest("{}", 9 * 3600) {}

    void Answer(DateTime now) {
        const std::string milliseconds = std::to_string(now.time_since_epoch().count());
        m_http.Queue("/timestamp", FakeHttp::Success(R"({"timestamp":)" + milliseconds + "}"));
    }

    void Ask() {
        TavrosiTimeHandler::I().GetTimeFromSever();
        ASSERT_TRUE(RunUntil([] { return !TavrosiTimeHandler::I().IsBusy(); }));
    }

    static double SecondsPast(DateTime instant) { return TotalSeconds(ServerNow() - instant); }
};

TEST_F(ServerTime, RunsOnFromTheServersInstantAndCountsItsLocalDay) {
    const DateTime serverNow = *ParseDateTime("2040-03-01T20:00:00Z");
    // The failure is retried within the same Ask, making two requests; the later Ask adds none.
    m_http.Queue("/timestamp", FakeHttp::Failure());
    Answer(serverNow);
    Ask();
    RunSeconds(5);
    EXPECT_NEAR(SecondsPast(serverNow), 5, 0.1);
    EXPECT_EQ(Prefs::GetString(TavrosiTimeHandler::LAST_DATE), "2040-03-02");

    Ask();
    EXPECT_EQ(m_http.requests.size(), 2u);
    // March 2 was already counted when the server answered, so just March 3 raises the count.
    TavrosiTimeHandler::ActiveDay("2040-03-02");
    TavrosiTimeHandler::ActiveDay("2040-03-03");
    EXPECT_EQ(TavrosiTimeHandler::GetDayActive(), 2);
}

TEST_F(ServerTime, FallsBackOnTheDeviceAfterThreeUselessReplies) {
    // Well-formed JSON, nested so deep that a reader recursing once per bracket could exhaust its
    // stack.
    const std::string deep =
        R"({"a":)" + std::string(400'000, '[') + std::string(400'000, ']') + R"(,"b":1})";
    for (const char* body : {"", "<html>", "[1]", R"({"timestamp":"1"})", R"({"timestamp":-1})",
                             R"({"timestamp":1e300})", deep.c_str()}) {
        m_http.requests.clear();
        m_http.Serve("/timestamp", FakeHttp::Success(body));
        Ask();
        EXPECT_EQ(m_http.requests.size(), 3u) << body;
        EXPECT_FALSE(TavrosiTimeHandler::I().IsUpToDate()) << body;
        EXPECT_NEAR(SecondsPast(DeviceNow()), 0, 0.1) << body;
    }
}

TEST_F(ServerTime, ACountdownUsesItsStoredStartOnlyOnceTheServerHasAnswered) {
    Prefs::SetDate("Deal", DeviceNow() - 8 * 24h);
    TavrosiTimeCounterHelper countdown("Deal");
    // Eight days have passed since the stored start, but without a server answer the full seven
    // remain. Afterwards the time left stops at zero rather than going a day negative.
    EXPECT_EQ(countdown.GetTimeLeft(), 7 * 24h);

    Answer(DeviceNow());
    Ask();
    countdown.ResetMe();
    EXPECT_EQ(countdown.GetTimeLeft(), 0s);
    EXPECT_TRUE(countdown.IsOver());

    countdown.ResetToBegin();
    RunSeconds(10);
    EXPECT_NEAR(TotalSeconds(7 * 24h - countdown.GetTimeLeft()), 10, 1);
    EXPECT_FALSE(countdown.IsOver());
}

}  // namespace
}  // namespace vidovaro
