#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/format.h"
#include "play/steps.h"
#include "services/local_server.h"

namespace vidovaro::test {
namespace {

using services::LocalServer;

constexpr double kHour = 60 * 60;
constexpr double kDay = 24 * kHour;
constexpr double kPrice = 10;
constexpr const char* kExchangeStart = "ZUP_QZ_24H_EX_PP_TIME_0011";
constexpr const char* kVideosWatched = "DATAUPLOADMore_show_ad_number";
constexpr const char* kFirstOrderGoesOn = "ZUP_Q_WAITING_FOR_TRANSFER_Pearl_0";

/// A player whose time service the test steers: it answers with the instant set, or fails.
class Deadlines : public testing::Test {
protected:
    Deadlines() {
        m_service.Get("/timestamp", [this](const LocalServer::Request&) {
            if (m_failing) return LocalServer::Reply{.status = 503};
            return LocalServer::Reply{.body = Format(R"({{"timestamp":{0}}})", m_serviceMillis.load())};
        });
        m_player.Set("DATAUPLOADMore_cash_amount_Pearl", "12");
        m_player.Set("ZUP_VORNEL_FREE_CARATS_COLLECT_PP", std::int64_t{0});
        m_player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
    }

    /// The device's clock, in seconds.
    std::int64_t DeviceNow() {
        return nlohmann::json::parse(m_player.Do("wait 0")).at("now").get<std::int64_t>();
    }

    /// Quits, lets `deviceSeconds` pass on the device, and launches again with the service at `serviceAt`
    /// seconds or failing.
    void Relaunch(double deviceSeconds, std::optional<std::int64_t> serviceAt) {
        m_player.Quit();
        m_player.Skip(deviceSeconds);
        m_failing = !serviceAt;
        if (serviceAt) m_serviceMillis = *serviceAt * 1000;
        m_player.Restart();
        ReturnToMachine(m_player);
    }

    void Open(const std::string& topBarButton) { OpenPrizes(m_player, topBarButton); }
    void Press(const std::string& button) { PressAndWait(m_player, button); }
    void Expect(const std::string& words, double seconds = 5) { ExpectText(m_player, words, seconds); }

    /// Orders the first Pearl item, and brings it to the stage of its videos.
    void OrderPearls() {
        Open("PearlButton");
        Press("Item0/PPRedeemButton");
        Press("SendReviewButton");
        Press("PPRedeemProcessButton");
        Expect("0/3");
    }

    /// Opens the exchange a day after its countdown began, and brings its order to the stage of its videos.
    void OrderExchange() {
        Open("24ExchangeButton");
        m_player.Skip(kDay);
        Press("PPExchangeButton");
        Press("SendReviewButton");
        Press("PPCashOutButton");
        Press("PPRedeemProcessButton");
        Expect("0/3");
    }

    /// Ends the game with a quit or a kill, lets `deviceSeconds` pass, and launches it with the service at
    /// `serviceAt` seconds.
    void EndAndRelaunch(bool kill, double deviceSeconds, std::int64_t serviceAt) {
        if (kill) {
            m_player.Kill();
            m_player.Skip(deviceSeconds);
            m_failing = false;
            m_serviceMillis = serviceAt * 1000;
            m_player.Restart();
            ReturnToMachine(m_player);
        } else {
            Relaunch(deviceSeconds, serviceAt);
        }
    }

    /// Whether a video counted as `counted` waits, stored, for the service's answer.
    bool Waits(std::int64_t counted) {
        return m_player.Get(Format("ZUP_Q_EARLY_VIDEO_{0}", counted)).has_value();
    }

    /// Orders at hour 0; watches its three videos in a launch at hour 1 whose service never answers; ends
    /// that launch; launches at hour 48 with an answer.
    void WatchOfflineThenAnswer(bool kill) {
        OrderPearls();
        const double balance = Balance(m_player, "Pearl");
        const std::int64_t ordered = DeviceNow();
        const std::int64_t watched = m_player.GetInt(kVideosWatched);

        Relaunch(kHour, std::nullopt);
        Open("PearlButton");
        Expect("Checking the time...");
        for (int video = 0; video < 3; ++video) WatchVideo(m_player, "Item0/PPRedeemWatchButton");
        Expect("3/3");
        EXPECT_TRUE(Waits(watched + 3));
        EndAndRelaunch(kill, 47 * kHour, ordered + 48 * std::llround(kHour));

        EXPECT_EQ(m_player.GetInt(kFirstOrderGoesOn), 1) << "it went on, not ran out";
        EXPECT_NEAR(Balance(m_player, "Pearl"), balance, 0.001);
        for (int video = 1; video <= 3; ++video) EXPECT_FALSE(Waits(watched + video));
        Open("PearlButton");
        m_player.Wait(3);
        EXPECT_FALSE(m_player.State().Shows("The order ran out"));
        m_player.Shot(kill ? "offline_videos_after_kill" : "offline_videos_after_quit");
    }

    std::atomic<std::int64_t> m_serviceMillis{PlayerOptions{}.unixSeconds * 1000};
    std::atomic<bool> m_failing{false};
    platform::VirtualClock m_unusedClock;
    LocalServer m_service{m_unusedClock};
    Player m_player{{.settings = Format(R"({{"timeHost": "{0}"}})", m_service.Url())}};
};

TEST_F(Deadlines, TheExchangesNewDayCountsAVideoWatchedElsewhereAfterTheOldDayRanOut) {
    OrderExchange();
    for (int video = 0; video < 2; ++video) WatchVideo(m_player, "PPRedeemWatchButton");
    Expect("2/3");
    Press("ExitButton");
    m_player.Skip(kDay + 60);

    ReturnToMachine(m_player);
    m_player.Open("UIGetMoreChips");
    WatchVideo(m_player, "UIGetMoreChips/WatchAdsButton");
    Open("24ExchangeButton");
    Expect("1/3");
    Expect("Resets in 23h 5");
}

TEST_F(Deadlines, TheExchangesNewDayStartsAtAVideoWatchedOfflineOnceTheServiceAnswers) {
    OrderExchange();
    const std::int64_t ordered = DeviceNow();
    Press("ExitButton");
    Relaunch(kDay + 60, std::nullopt);
    m_player.Open("UIGetMoreChips");
    WatchVideo(m_player, "UIGetMoreChips/WatchAdsButton");
    ReturnToMachine(m_player);

    Relaunch(kHour, ordered + std::llround(kDay + kHour) + 60);
    Open("24ExchangeButton");
    Expect("1/3");
    Expect("Resets in 22h 5");
}

TEST_F(Deadlines, VideosWatchedOfflineCountWhereTheyWereWatchedAfterAQuit) {
    WatchOfflineThenAnswer(false);
}

TEST_F(Deadlines, VideosWatchedOfflineCountWhereTheyWereWatchedAfterAKill) {
    WatchOfflineThenAnswer(true);
}

TEST_F(Deadlines, AVideoWatchedOfflineIsCountedAndStoredTogetherOrNotAtAllWheneverTheGameIsKilled) {
    m_failing = true;
    Relaunch(0, std::nullopt);
    std::set<bool> outcomes;
    // The close takes a few frames to reach the game.
    for (int frames = 1; frames <= 30; ++frames) {
        const std::int64_t watched = m_player.GetInt(kVideosWatched);
        m_player.Open("UIGetMoreChips");
        m_player.Press("UIGetMoreChips/WatchAdsButton");
        KillAfterTheVideoCloses(m_player, frames);
        ReturnToMachine(m_player);
        const bool counted = m_player.GetInt(kVideosWatched) > watched;
        EXPECT_EQ(Waits(watched + 1), counted) << "killed in frame " << frames;
        outcomes.insert(counted);
    }
    EXPECT_EQ(outcomes.size(), 2) << "killed both before the count and after it";
}

TEST_F(Deadlines, AnOrderIsDecidedOnTheServicesClockThoughTheDeviceIsAheadAndTheServiceLate) {
    OrderPearls();
    const double balance = Balance(m_player, "Pearl");
    const std::int64_t ordered = DeviceNow();
    // The service is two hours on, and the device thirty-two; the reward rules answer, the service fails.
    Relaunch(32 * kHour, std::nullopt);
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance, 0.001) << "22 hours are left on the service's clock";
    Open("PearlButton");
    Expect("Checking the time...");
    Expect("0/3");
    m_player.Shot("deadline_unknown");
    Press("Item0/PPRedeemSkipAdsButton");
    Expect("still checking the time");
    EXPECT_TRUE(m_player.State().CanTap("Item0/PPRedeemSkipAdsButton"));

    // It answers when asked again.
    m_serviceMillis = (ordered + 2 * std::llround(kHour)) * 1000;
    m_failing = false;
    Press("Item0/PPRedeemSkipAdsButton");
    Expect("Refund in 21h 5");
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance, 0.001);
    m_player.Skip(22 * kHour);
    Expect("The order ran out");
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance + kPrice, 0.001);
}

TEST_F(Deadlines, ADeviceBehindTheServiceRewritesNoStoredDate) {
    // Below the exchange's target, which would open it at once, so that it shows its countdown.
    m_player.Set("DATAUPLOADMore_cash_amount_Pearl", "5");
    Open("24ExchangeButton");
    Expect("Time left: 23h 59m");
    const std::string start = m_player.GetText(kExchangeStart);
    const std::int64_t started = DeviceNow();

    Relaunch(-5 * kHour, std::nullopt);
    Open("24ExchangeButton");
    Expect("Checking the time...");
    m_player.Shot("exchange_unknown");
    EXPECT_EQ(m_player.GetText(kExchangeStart), start);

    Relaunch(0, started + 6 * std::llround(kHour));
    Open("24ExchangeButton");
    Expect("Time left: 17h 59m");
    EXPECT_EQ(m_player.GetText(kExchangeStart), start);
}

TEST_F(Deadlines, TheNoticeOfAnOrderThatRanOutAwayOutlivesARestartAndIsShownOnceOnItsWallet) {
    OrderPearls();
    const double balance = Balance(m_player, "Pearl");
    const std::int64_t ordered = DeviceNow();
    Relaunch(kDay + 60, ordered + std::llround(kDay) + 60);
    EXPECT_NEAR(Balance(m_player, "Pearl"), balance + kPrice, 0.001) << "the launch returns it";

    Crash(m_player);
    Open("AmberButton");
    m_player.Wait(3);
    EXPECT_FALSE(m_player.State().Shows("The order ran out")) << "not on another wallet";
    Press("WalletExitButton");
    Open("PearlButton");
    Expect("The order ran out");
    Press("WalletExitButton");
    Open("PearlButton");
    m_player.Wait(3);
    EXPECT_FALSE(m_player.State().Shows("The order ran out"));
}

}  // namespace
}  // namespace vidovaro::test
