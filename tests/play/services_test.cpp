/*
 * Checks how the game copes with its outside services: videos that play or fail, and the time,
 * rules and log hosts when they are down, silent or sending nonsense. The video tests empty the
 * chips so that a spin leads to the page offering a video. The host tests point all three
 * addresses at one local server, give it a handler and then start a player, who must be able to
 * spin whatever the server does.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/core/format.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "play/player.h"
#include "sdk/rules/rules_base.h"
#include "services/local_server.h"

namespace vidovaro::test {
namespace {

using services::LocalServer;

constexpr const char* kKey = "sixteen-byte-key";
constexpr const char* kChips = "CHIPS_NUMBER";
constexpr const char* kVideosWatched = "DATAUPLOADMore_show_ad_number";

/// Opens the out-of-chips page of a player who has not started yet, and asks for its video.
void AskForChipsVideo(Player& player) {
    player.Set(kChips, 0);
    player.Press("SpinButton");
    player.Press("UIGetMoreChips/WatchAdsButton");
}

TEST(Videos, TheSampleCoversTheGameForFiveSecondsAndPaysWhenClosed) {
    Player player;
    AskForChipsVideo(player);
    player.Wait(2);
    // Back must not end the video early. The waits add up to 4.8 seconds, just short of its five,
    // so there is still no button to press.
    player.Back();
    player.Wait(2.8);
    const GameState playing = player.State();
    EXPECT_EQ(playing.pages.at(0), "UISampleVideo");
    EXPECT_TRUE(playing.Shows("SAMPLE VIDEO"));
    EXPECT_THAT(playing.buttons, testing::IsEmpty());
    EXPECT_EQ(player.GetInt(kChips), 0);

    player.Press("CloseVideoButton", 0.5);
    player.Wait(5);
    EXPECT_EQ(player.GetInt(kChips), 5);
    EXPECT_EQ(player.GetInt(kVideosWatched), 1);
    EXPECT_FALSE(player.State().HasPage("UIGetMoreChips"));
}

TEST(Videos, OneThatFailsPaysNothingAndLeavesTheGamePlayable) {
    for (const std::string fault : {"load", "show"}) {
        Player player({.settings = R"({"mediationFault": ")" + fault + R"("})"});
        AskForChipsVideo(player);
        player.Wait(5);
        // A video that fails to show leaves a message to dismiss first; one that fails to load
        // does not.
        if (fault == "show") player.Press("GotItButton");
        player.Press("UIGetMoreChips/ExitButton");
        player.WaitUntil([](const GameState& state) { return state.CanTap("SpinButton"); });
        EXPECT_EQ(player.GetInt(kChips) + player.GetInt(kVideosWatched), 0) << fault;
    }
}

/// All three hosts, on a server that answers every path alike.
class BadHosts : public testing::Test {
protected:
    void AnswerWith(const LocalServer::Handler& handler) {
        m_server->Get("/timestamp", handler);
        for (const char* path : {"/config", "/submitV2_1", "/logstores/sdklog/track"})
            m_server->Post(path, handler);
    }

    void AnswerWithRulesOfSize(std::size_t bytes) {
        std::string rules = platform::ReadAsset("tuning/reward_rules.json").value();
        // Trailing spaces leave the JSON valid while setting its size. The size must not be below
        // that of the asset, or resize would cut the rules short.
        rules.resize(bytes, ' ');
        AnswerWith([reply = TavrosiSDKMoreBase::AesEncryptorBase64(rules, kKey).value()](const auto&) {
            return LocalServer::Reply{.body = reply};
        });
    }

    static bool HasRules(const Player& player) {
        return platform::FileExists(player.DataFolder() + "/TavrosiSDKMore_config.dat");
    }

    static void ExpectToPlayWithoutPrizes(Player& player, double secondsToWait) {
        player.Wait(secondsToWait);
        player.Press("SpinButton");
        player.Wait(0.5);
        EXPECT_EQ(player.GetInt(kChips), 49);
        EXPECT_FALSE(HasRules(player));
    }

    // The order of these members matters: the server is built on the clock, and the options need
    // the server's address.
    platform::VirtualClock m_clock;
    std::optional<LocalServer> m_server{m_clock};
    PlayerOptions m_options{.settings =
                                Format(R"({{"timeHost": "{0}", "rewardRulesHost": "{0}", "logHost": "{0}",)"
                                       R"("rewardRulesKey": "{1}"}})",
                                       m_server->Url(), kKey)};
};

TEST_F(BadHosts, Dead) {
    // The options already hold the server's address, so the game calls a host that no longer
    // answers.
    m_server.reset();
    Player player(m_options);
    ExpectToPlayWithoutPrizes(player, 25);
}

TEST_F(BadHosts, Hanging) {
    // Handlers block until this promise is destroyed at the end of the test, which makes the
    // future ready. The player goes first and the server last, so its waiting handlers are
    // released before it shuts down.
    std::promise<void> endOfTest;
    AnswerWith([ended = endOfTest.get_future().share()](const auto&) {
        ended.wait();
        return LocalServer::Reply{};
    });
    Player player(m_options);
    ExpectToPlayWithoutPrizes(player, 0);
}

TEST_F(BadHosts, AnsweringGarbage) {
    AnswerWith([](const auto&) { return LocalServer::Reply{.body = "\xff\xfe<html>{\"timestamp\":"}; });
    Player player(m_options);
    ExpectToPlayWithoutPrizes(player, 25);
}

// The limit is 1,048,576 bytes: 790,000 bytes of rules become about 1,053,000 in Base64 and are
// refused, while 780,000 become about 1,040,000 and are taken.
TEST_F(BadHosts, SoundRulesAreTakenOnlyUpToOneMebibyteOnTheWire) {
    // Base64 makes three bytes four.
    AnswerWithRulesOfSize(790'000);
    Player player(m_options);
    ExpectToPlayWithoutPrizes(player, 0);

    AnswerWithRulesOfSize(780'000);
    // The same running game must ask again by itself within this time, without a restart.
    player.Wait(11);
    EXPECT_TRUE(HasRules(player));
}

}  // namespace
}  // namespace vidovaro::test
