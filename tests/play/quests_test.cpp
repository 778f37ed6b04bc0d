#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

using Type = TavrosiGameUserData::Mission::Type;

constexpr double kDay = 24 * 3600;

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

}  // namespace
}  // namespace vidovaro::test
