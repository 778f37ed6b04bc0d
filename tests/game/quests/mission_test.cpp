#include <gmock/gmock.h>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission_handler.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using Type = Mission::Type;
using namespace std::chrono_literals;

int Target(Type type, int restarts) {
    return Mission{.m_type = type, .m_finishCount = restarts}.GetTarget();
}

TEST(Mission, TargetsFollowTheGenerator) {
    const std::pair<Type, std::vector<int>> sequences[] = {
        {Type::UseChip, {10, 20, 30, 30}},
        {Type::UseCash, std::vector(260, 100'000)},
        {Type::Upgrade, std::vector(424, 1)},
        {Type::Raid, {1, 1, 3, 1, 2, 1, 3, 1, 2, 1, 1, 1}},
        {Type::Attack, {1, 1, 2, 3, 3, 3, 2, 2, 1, 2, 1, 3}}};
    for (const auto& [type, targets] : sequences) {
        for (int restarts = 0; const int target : targets)
            EXPECT_EQ(Target(type, restarts++), target) << static_cast<int>(type) << " after " << restarts;
        EXPECT_GE(Target(type, std::numeric_limits<int>::max()), 1);
    }
    EXPECT_EQ(Target(Type::UseCash, 260), 200'000);
    EXPECT_EQ(Target(Type::Upgrade, 424), 2);
}

class Missions : public test::EngineTest {};

TEST_F(Missions, ProgressStopsAtTheTargetAndIsStoredWithoutItsAnnouncement) {
    MissionHandler quests;
    for (const int chips : {9, 3, 5}) quests.AddValue(Type::UseChip, chips);
    EXPECT_EQ(quests.GetMission(Type::UseChip)->GetRemainingText(), "12/10");
    EXPECT_EQ(quests.GetFirstFinishMission(), quests.GetMission(Type::UseChip));

    MissionHandler relaunched;
    EXPECT_EQ(relaunched.GetFinishedMissionNumber(), 1);
    EXPECT_EQ(relaunched.GetMissionRemainingCount(), 4);
    EXPECT_EQ(relaunched.GetFirstFinishMission(), nullptr);
}

TEST_F(Missions, RestartAfterADayWhicheverWayTheClockJumped) {
    MissionHandler quests;
    quests.AddValue(Type::Raid, 1);
    m_clock.Skip(TotalSeconds(-1000h));
    EXPECT_FALSE(quests.CheckResetTime());
    m_clock.Skip(TotalSeconds(23h + 58min + 55s));
    EXPECT_THAT(quests.GetTimeSpanText(), testing::HasSubstr("0h 1m 5s"));

    m_clock.Skip(TotalSeconds(66s));
    EXPECT_TRUE(quests.CheckResetTime());
    EXPECT_FALSE(quests.HaveFinishedMission());
    EXPECT_EQ(MissionHandler().GetMission(Type::UseChip)->GetTarget(), 20);
}

TEST_F(Missions, ARecordWithGapsAndWildNumbersStillGivesFiveQuests) {
    const auto record =
        R"({"m_missions":[{"m_type":77},{"m_type":0,"m_count":-5,"m_finishCount":-9}],"m_timerStr":"?"})";
    Prefs::SetString("zup_savedataZUP_MISSIONS", ZupSaver::Encrypt(record, Setting("savePassword")).value());
    MissionHandler quests;
    EXPECT_EQ(quests.GetMissionRemainingCount(), 5);
    EXPECT_EQ(quests.GetMission(Type::UseChip)->GetRemainingText(), "0/10");
    EXPECT_EQ(quests.GetRemainingTime(), 24h);
}

}  // namespace
}  // namespace vidovaro
