#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission.h"
#include "play/holdings.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

using Type = TavrosiGameUserData::Mission::Type;

constexpr double kDay = 24 * 3600;
constexpr const char* kVideosWatched = "DATAUPLOADMore_show_ad_number";

nlohmann::json StoredQuest(Player& player, Type type) {
    const auto record = ZupSaver::TryDecrypt(player.GetText("zup_savedataZUP_MISSIONS"),
                                             Settings::Bundled().Text("savePassword"));
    if (!record) return nlohmann::json::object();
    const nlohmann::json quests = nlohmann::json::parse(*record).at("m_missions");
    for (const auto& quest : quests) {
        if (quest.value("m_type", -1) == static_cast<int>(type)) return quest;
    }
    return nlohmann::json::object();
}

/// The number on the badge of the quest button, which is drawn after the button's label; 0 while hidden.
int Badge(const GameState& state) {
    const auto label = std::ranges::find(state.texts, "Quests");
    if (label == state.texts.end() || std::next(label) == state.texts.end()) return 0;
    const std::string& badge = *std::next(label);
    const bool isNumber = !badge.empty() && badge.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? std::stoi(badge) : 0;
}

/// The rows of the quest page that offer their reward.
int Collectable(const GameState& state) {
    return static_cast<int>(std::ranges::count_if(
        state.buttons, [](const std::string& path) { return path.ends_with("/CollectDailyButton"); }));
}

GameState AtMachine(Player& player) {
    ReturnToMachine(player);
    return player.State();
}

TEST(QuestsPlay, AQuestFinishedADayAgoIsStillPaidWhenCollectedAndThenStartsOver) {
    Player player;
    SpinUntil(player, [&] { return StoredQuest(player, Type::UseChip).value("m_count", 0) >= 10; });
    const int waiting = Badge(AtMachine(player));
    ASSERT_GE(waiting, 1) << "the chip quest, and perhaps the raid and the attack of the spins";

    player.Quit();
    player.Skip(kDay + 3600);
    player.Restart();
    EXPECT_EQ(Badge(AtMachine(player)), waiting) << "a launch a day later";
    player.Press("DailyQuestButton");
    player.Wait(1);
    GameState page = player.State();
    EXPECT_EQ(Collectable(page), waiting) << page;
    EXPECT_TRUE(page.Shows("Use 10 chips")) << page;
    player.Shot("quests_a_day_later");

    const auto chips = Chips(player);
    player.Press("Quest[1]/CollectDailyButton");
    player.Wait(4);
    EXPECT_EQ(Chips(player), chips + 10);
    page = player.State();
    EXPECT_TRUE(page.Shows("Use 20 chips")) << "it started over on its own: " << page;
    EXPECT_TRUE(page.CanTap("Quest[1]/GoDailyButton")) << page;
    EXPECT_EQ(Collectable(page), waiting - 1) << page;
    player.Shot("quests_collected");

    player.Press("UIDailyQuest/ExitButton");
    player.WaitForPageToClose("UIDailyQuest");
    EXPECT_EQ(Badge(AtMachine(player)), waiting - 1);
    player.Restart();
    EXPECT_EQ(Badge(AtMachine(player)), waiting - 1);
    EXPECT_EQ(StoredQuest(player, Type::UseChip).value("m_finishCount", 0), 1);
}

/// The chip, upgrade and raid quests are finished and not collected, 40,000 of 100,000 coins are spent and no
/// attack is made: fewer than 3 quests are below their target, so the page offers new quests for a video.
void OfferNewQuests(Player& player) {
    player.Set("CHIPS_NUMBER", std::int64_t{100});
    SetRecord(player, "ZUP_MISSIONS",
              R"({"m_missions":[{"m_type":0,"m_count":12},{"m_type":1,"m_count":40000},)"
              R"({"m_type":2,"m_count":1},{"m_type":3,"m_count":1},{"m_type":4}]})");
}

/// What those three pay.
constexpr int kWaitingChips = 10 + 10 + 5;

/// Of each quest: its count, its restarts, and whether it is collected and carried over.
using StoredQuests = std::vector<std::tuple<int, int, bool, bool>>;

StoredQuests ReadQuests(Player& player) {
    StoredQuests quests;
    for (int type = 0; type < static_cast<int>(Type::Count); ++type) {
        const nlohmann::json quest = StoredQuest(player, static_cast<Type>(type));
        quests.emplace_back(quest.value("m_count", 0), quest.value("m_finishCount", 0),
                            quest.value("m_isCollected", false), quest.value("m_isCarriedOver", false));
    }
    return quests;
}

/// All five at 0, once restarted, and nothing collected or carried over.
const StoredQuests kFresh(static_cast<std::size_t>(Type::Count), {0, 1, false, false});

void OpenQuests(Player& player) {
    ReturnToMachine(player);
    player.Press("DailyQuestButton");
    player.Wait(1);
}

/// Until the chips that were promised have flown in, or been paid at launch.
void WaitForTheChips(Player& player) {
    player.WaitUntil([&](const GameState&) { return !player.Get("PENDING_REWARDS"); }, 30, "the chips");
    player.Wait(1);
}

TEST(QuestsPlay, TheVideoForNewQuestsPaysTheWaitingRewardsOnceAndGivesFiveNewQuests) {
    Player player;
    OfferNewQuests(player);
    OpenQuests(player);
    GameState page = player.State();
    ASSERT_TRUE(page.CanTap("UIDailyQuest/ResetNowAdButton")) << page;
    EXPECT_EQ(Collectable(page), 3) << page;
    EXPECT_TRUE(page.Shows("40,000/100,000")) << page;
    player.Shot("quests_before_the_video");
    const auto chips = Chips(player);

    WatchVideo(player, "UIDailyQuest/ResetNowAdButton");
    EXPECT_EQ(ReadQuests(player), kFresh) << "in the frame in which the video is counted";
    WaitForTheChips(player);
    EXPECT_EQ(Chips(player), chips + kWaitingChips);
    page = player.WaitUntil([](const GameState& state) { return state.Shows("Use 20 chips"); });
    EXPECT_FALSE(page.CanTap("ResetNowAdButton")) << "five quests are below their target: " << page;
    EXPECT_EQ(Collectable(page), 0) << page;
    EXPECT_FALSE(page.Shows("40,000")) << page;
    EXPECT_TRUE(page.Shows("0/100,000")) << page;
    player.Shot("quests_after_the_video");

    player.Press("UIDailyQuest/ExitButton");
    player.WaitForPageToClose("UIDailyQuest");
    EXPECT_EQ(Badge(AtMachine(player)), 0);
    player.Restart();
    OpenQuests(player);
    EXPECT_EQ(Chips(player), chips + kWaitingChips);
    EXPECT_EQ(ReadQuests(player), kFresh);
    EXPECT_FALSE(player.State().CanTap("ResetNowAdButton"));
}

TEST(QuestsPlay, AVideoForNewQuestsThatFailsToShowChangesNothingAndTheOfferStands) {
    Player player({.settings = R"({"mediationFault": "show"})"});
    OfferNewQuests(player);
    OpenQuests(player);
    const auto chips = Chips(player);
    const StoredQuests before = ReadQuests(player);
    player.Press("UIDailyQuest/ResetNowAdButton");
    player.Press("GotItButton", 90);
    player.Wait(4);
    EXPECT_EQ(Chips(player), chips);
    EXPECT_EQ(ReadQuests(player), before);
    const GameState page = player.State();
    EXPECT_TRUE(page.CanTap("UIDailyQuest/ResetNowAdButton")) << page;
    EXPECT_EQ(Collectable(page), 3) << page;
}

TEST(QuestsPlay, AKillAfterTheVideoForNewQuestsPaysEveryRewardOnceOrChangesNothing) {
    // The close reaches the game in a frame or a few more, as its report crosses threads, and the chips land
    // some 90 frames after the count; every frame is tried until a few kills have come after the landing.
    constexpr int kKillsOnceLanded = 5;
    constexpr int kMostFrames = 600;
    std::map<std::string, int> outcomes;
    for (int frames = 1, landed = 0; landed < kKillsOnceLanded; ++frames) {
        ASSERT_LE(frames, kMostFrames) << "the chips never landed: " << testing::PrintToString(outcomes);
        SCOPED_TRACE(Format("killed in frame {0}", frames));
        Player player;
        OfferNewQuests(player);
        OpenQuests(player);
        const auto chips = Chips(player);
        const auto videos = player.GetInt(kVideosWatched);
        const StoredQuests before = ReadQuests(player);
        player.Press("UIDailyQuest/ResetNowAdButton");
        KillAfterTheVideoCloses(player, frames);
        // What the kill left, before the relaunch has run a frame. The video is stored as counted in the
        // frame that pays for it, so the two go together.
        const bool isCounted = player.GetInt(kVideosWatched) == videos + 1;
        const bool isRestarted = ReadQuests(player) == kFresh;
        const bool isFlying = player.Get("PENDING_REWARDS").has_value();
        EXPECT_EQ(isCounted, isRestarted) << "a video counted is a video paid for";
        ++outcomes[!isCounted     ? "before the count"
                   : !isRestarted ? "counted, but nothing paid"
                   : isFlying     ? "while the chips fly"
                                  : "once they landed"];
        landed += isRestarted && !isFlying;

        ReturnToMachine(player);
        WaitForTheChips(player);
        if (isRestarted) {
            EXPECT_EQ(Chips(player), chips + kWaitingChips);
            EXPECT_EQ(ReadQuests(player), kFresh);
        } else {
            EXPECT_EQ(Chips(player), chips);
            EXPECT_EQ(ReadQuests(player), before);
            OpenQuests(player);
            EXPECT_TRUE(player.State().CanTap("ResetNowAdButton")) << "the offer stands";
        }
    }
    EXPECT_EQ(outcomes.size(), 3) << testing::PrintToString(outcomes);
    std::cout << "Kills: " << testing::PrintToString(outcomes) << '\n';
}

}  // namespace
}  // namespace vidovaro::test
