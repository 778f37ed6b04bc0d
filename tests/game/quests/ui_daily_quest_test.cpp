#include "game/quests/ui_daily_quest.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

using namespace std::chrono_literals;

struct Moment {
    const char* name;
    /// How far the device's clock moves after the quests' period has started.
    TimeSpan skip;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

/// The quest page is prepared while its button is within the player's reach, which may be long after its
/// 24-hour period is over. Restarting the period is left to the page as it opens.
class PreparedQuestPage : public test::GameTest, public testing::WithParamInterface<Moment> {
protected:
    using Stored = std::map<std::string, std::optional<platform::Store::Value>>;

    Stored Now() const {
        Stored stored;
        for (const std::string& key : m_store.Keys()) stored.emplace(key, m_store.Get(key));
        return stored;
    }

    /// The keys written or erased since.
    std::vector<std::string> ChangedSince(const Stored& before) const {
        Stored all = Now();
        for (const auto& [key, value] : before) all.emplace(key, std::nullopt);
        std::vector<std::string> changed;
        for (const auto& [key, value] : all) {
            const auto old = before.find(key);
            if (old == before.end() || old->second != value) changed.push_back(key);
        }
        return changed;
    }
};

TEST_P(PreparedQuestPage, FillsTheTextsAsThePageShowsThemAndStoresAndRestartsNothing) {
    Launch(Prizes::Off);
    MissionHandler& quests = MissionHandler::I();
    quests.AddValue(Mission::Type::UseChip, 4);
    UIDailyQuest& page = *FindPage<UIDailyQuest>();
    ASSERT_FALSE(page.Owner().IsActiveInScene());
    const QuestNode& chips = **std::ranges::find(page.m_nodes, Mission::Type::UseChip, &QuestNode::m_type);

    m_clock.Skip(TotalSeconds(GetParam().skip));
    const Stored before = Now();
    const TimeSpan left = quests.GetRemainingTime();
    PreparePage(&page);
    EXPECT_THAT(ChangedSince(before), testing::IsEmpty()) << "preparing the page stores nothing";
    EXPECT_EQ(quests.GetRemainingTime(), left) << "nor restarts the period";
    EXPECT_EQ(chips.m_numberText->GetText(), "4/10") << "nor the quests";

    // What the open page writes there itself, which restarts a period that is over and shows it as zero.
    EXPECT_EQ(page.m_remainingText->GetText(),
              Localised("MENU_DAILY_QUEST_REMAINING_TEXT", quests.GetTimeSpanText()));
}

INSTANTIATE_TEST_SUITE_P(Moments, PreparedQuestPage,
                         testing::Values(Moment{"WhileThePeriodRuns", 5h},
                                         Moment{"AfterThePeriodIsOver", 24h + 1s},
                                         Moment{"AfterTheClockWasSetBack", -1h}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vidovaro
