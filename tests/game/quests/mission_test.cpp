/*
 * Checks how quests gain progress, are stored, restart each day and pay their rewards. A quest's
 * target follows from its type and m_finishCount, so a restart moves it on to its next target. A
 * finished quest that was not collected is carried over a restart with its reward, and starts over
 * once that is collected. Most tests build a second MissionHandler, which reads what the first one
 * stored, in place of a new launch. Time passes only through the fixture's clock, so a day can be
 * skipped in one step.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission_handler.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using Type = Mission::Type;
using namespace std::chrono_literals;

// A bare quest with no handler or store is enough here, because the target depends on these two
// fields alone.
int Target(Type type, int restarts) {
    return Mission{.m_type = type, .m_finishCount = restarts}.GetTarget();
}

TEST(Mission, TargetsFollowTheGenerator) {
    // The index in each list is the number of restarts. Cash quests therefore ask for 100,000 at
    // restarts 0 to 259 and for 200,000 at 260, while upgrades go from 1 to 2 at 424.
    const std::pair<Type, std::vector<int>> sequences[] = {
        {Type::UseChip, {10, 20, 30, 30}},
        {Type::UseCash, std::vector(260, 100'000)},
        {Type::Upgrade, std::vector(424, 1)},
        {Type::Raid, {1, 1, 3, 1, 2, 1, 3, 1, 2, 1, 1, 1}},
        {Type::Attack, {1, 1, 2, 3, 3, 3, 2, 2, 1, 2, 1, 3}}};
    for (const auto& [type, targets] : sequences) {
        for (int restarts = 0; const int target : targets)
            EXPECT_EQ(Target(type, restarts++), target) << static_cast<int>(type) << " after " << restarts;
        // Even the largest restart count must not overflow into a target of 0 or less, which a
        // quest without progress would already meet.
        EXPECT_GE(Target(type, std::numeric_limits<int>::max()), 1);
    }
    EXPECT_EQ(Target(Type::UseCash, 260), 200'000);
    EXPECT_EQ(Target(Type::Upgrade, 424), 2);
}

class Missions : public test::EngineTest {};

TEST_F(Missions, ProgressStopsAtTheTargetAndIsStoredWithoutItsAnnouncement) {
    MissionHandler quests;
    // The second step takes the count from 9 to 12, past the target of 10, and is kept whole. The
    // quest is then finished, so the last 5 are dropped.
    for (const int chips : {9, 3, 5}) quests.AddValue(Type::UseChip, chips);
    EXPECT_EQ(quests.GetMission(Type::UseChip)->GetRemainingText(), "12/10");
    EXPECT_EQ(quests.GetFirstFinishMission(), quests.GetMission(Type::UseChip));

    // The new handler still finds the quest finished, which leaves 4 of 5 below target. It has
    // nothing to announce, though, so the player is not told of the same quest again after a
    // launch.
    MissionHandler relaunched;
    EXPECT_EQ(relaunched.GetFinishedMissionNumber(), 1);
    EXPECT_EQ(relaunched.GetMissionRemainingCount(), 4);
    EXPECT_EQ(relaunched.GetFirstFinishMission(), nullptr);
}

TEST_F(Missions, ARecordWithGapsAnUnknownTypeAndNegativeCountsStillGivesFiveQuests) {
    // Type 77 does not exist, types 1 and 2 are absent, types 0 and 3 hold negative counts, and
    // the timer cannot be read as a time. Type 4 alone is sound, and must come through unchanged
    // beside the others.
    const auto record =
        R"({"m_missions":[{"m_type":77,"m_count":3,"m_isCarriedOver":true},)"
        R"({"m_type":0,"m_count":-5,"m_finishCount":-9,"m_isCollected":false,"m_isCarriedOver":false},)"
        R"({"m_type":3,"m_count":-1,"m_finishCount":-2},)"
        R"({"m_type":4,"m_count":2,"m_finishCount":1,"m_isCarriedOver":true}],"m_timerStr":"?"})";
    // The handler decrypts what it loads, so the record has to be encrypted with the same password
    // setting to be read at all.
    Prefs::SetString("zup_savedataZUP_MISSIONS", ZupSaver::Encrypt(record, Setting("savePassword")).value());
    MissionHandler quests;

    EXPECT_EQ(quests.GetMission(static_cast<Type>(77)), nullptr);
    for (int type = 0; type < static_cast<int>(Type::Count); ++type) {
        const Mission* mission = quests.GetMission(static_cast<Type>(type));
        ASSERT_NE(mission, nullptr) << type;
        EXPECT_GE(mission->m_count, 0) << type;
        EXPECT_GE(mission->m_finishCount, 0) << type;
    }
    const Mission& chips = *quests.GetMission(Type::UseChip);
    EXPECT_EQ(chips.GetRemainingText(), "0/10") << "counts below 0 are read as 0";
    EXPECT_EQ(chips.m_finishCount, 0);
    const Mission& raids = *quests.GetMission(Type::Raid);
    EXPECT_EQ(raids.m_count, 0);
    EXPECT_EQ(raids.m_finishCount, 0);
    EXPECT_EQ(quests.GetMission(Type::UseCash)->GetRemainingText(), "0/100,000") << "a gap is a fresh quest";
    EXPECT_EQ(quests.GetMission(Type::Upgrade)->GetRemainingText(), "0/1");

    const Mission& attacks = *quests.GetMission(Type::Attack);
    // After one restart the attack target is 1, and the stored count of 2 meets it.
    EXPECT_TRUE(attacks.CanCollect()) << "a reward carried over is read as it was stored";
    EXPECT_TRUE(attacks.m_isCarriedOver);
    EXPECT_EQ(attacks.m_finishCount, 1);
    EXPECT_EQ(quests.GetMissionRemainingCount(), 4);
    EXPECT_EQ(quests.GetRemainingTime(), 24h) << "an unreadable start is now";
}

TEST_F(Missions, RestartAfterADayWhicheverWayTheClockJumped) {
    MissionHandler quests;
    quests.AddValue(Type::UseChip, 4);
    // With the clock set back, the old start lies 1000 hours ahead. The period then begins anew at
    // the earlier time instead of lasting those hours as well: after 23:58:55 there are 1 minute
    // and 5 seconds left of the 24 hours.
    m_clock.Skip(TotalSeconds(-1000h));
    EXPECT_FALSE(quests.CheckResetTime());
    m_clock.Skip(TotalSeconds(23h + 58min + 55s));
    EXPECT_THAT(quests.GetTimeSpanText(), testing::HasSubstr("0h 1m 5s"));

    // This is one second more than the 65 that were left, so the period is over.
    m_clock.Skip(TotalSeconds(66s));
    EXPECT_TRUE(quests.CheckResetTime());
    // An unfinished quest loses its 4 chips of progress and still moves on to the next target,
    // from 10 to 20.
    EXPECT_EQ(quests.GetMission(Type::UseChip)->GetRemainingText(), "0/20");
    EXPECT_EQ(MissionHandler().GetMission(Type::UseChip)->GetTarget(), 20);
}

/// Both roads to the restart at the end of the day: the period seen running out by the page's clock, or by
/// its remaining time.
class MissionRestarts : public Missions, public testing::WithParamInterface<std::string> {
protected:
    void Restart(MissionHandler& quests) {
        // One second beyond the day puts the clock clearly past the end. Asking for the remaining
        // time as text has to restart the period just as CheckResetTime does, while the text
        // itself still shows zero.
        m_clock.Skip(TotalSeconds(24h + 1s));
        if (GetParam() == "WhenThePageSeesTheDayOver") {
            EXPECT_TRUE(quests.CheckResetTime());
        } else {
            EXPECT_THAT(quests.GetTimeSpanText(), testing::HasSubstr("0h 0m 0s"));
        }
    }
};

TEST_P(MissionRestarts, AFinishedQuestKeepsItsRewardUntilCollectedAndThenStartsOver) {
    MissionHandler quests;
    // The three quests cover the three cases at a restart: chips are finished but not collected,
    // the raid is finished and collected, and the cash is short of its target.
    quests.AddValue(Type::UseChip, 12);
    quests.AddValue(Type::Raid, 1);
    quests.GetMission(Type::Raid)->Collect();
    quests.AddValue(Type::UseCash, 40'000);
    Restart(quests);

    // A launch after the restart, before the page has been opened again, sees the same.
    MissionHandler relaunched;
    for (MissionHandler* record : {&quests, &relaunched}) {
        EXPECT_EQ(record->GetFinishedMissionNumber(), 1) << "the badge still offers the chips";
        // The count, target and reward are all those of the day before: 12 of 10 for 10 chips.
        // Moving on to the target of 20 would make the quest unfinished and lose the reward.
        const Mission& chips = *record->GetMission(Type::UseChip);
        EXPECT_TRUE(chips.CanCollect());
        EXPECT_EQ(chips.GetRemainingText(), "12/10");
        EXPECT_EQ(chips.GetChipReward(), 10);
        EXPECT_EQ(record->GetMission(Type::Raid)->m_finishCount, 1) << "a collected quest starts over";
        EXPECT_FALSE(record->GetMission(Type::Raid)->m_isCollected);
        EXPECT_EQ(record->GetMission(Type::UseCash)->GetRemainingText(), "0/100,000");
    }
    relaunched.AddValue(Type::UseChip, 5);
    EXPECT_EQ(relaunched.GetMission(Type::UseChip)->m_count, 12) << "a finished quest takes no more";

    // Collecting a carried quest starts it over at once, without waiting for the end of the day,
    // since its own day has already passed. Save then puts that state in the store for the next
    // handler to read.
    relaunched.GetMission(Type::UseChip)->Collect();
    relaunched.Save();
    MissionHandler reloaded;
    const Mission& restarted = *reloaded.GetMission(Type::UseChip);
    EXPECT_EQ(restarted.GetRemainingText(), "0/20") << "it starts over on its own";
    EXPECT_FALSE(restarted.m_isCollected);
    EXPECT_FALSE(restarted.m_isCarriedOver);
    EXPECT_EQ(MissionHandler().GetFinishedMissionNumber(), 0);

    // One finished in the new period stays collected until the next restart, as ever.
    relaunched.AddValue(Type::UseChip, 20);
    relaunched.GetMission(Type::UseChip)->Collect();
    // The quest is no longer a carried one, so collecting it leaves 20/20 in place. If it
    // restarted here too, its next reward could be earned within the same day.
    EXPECT_TRUE(relaunched.GetMission(Type::UseChip)->m_isCollected);
    EXPECT_EQ(relaunched.GetMission(Type::UseChip)->GetRemainingText(), "20/20");
}

TEST_P(MissionRestarts, AQuestLeftUncollectedOverSeveralRestartsIsPaidOnce) {
    MissionHandler quests;
    quests.AddValue(Type::Attack, 1);
    // The attack quest is finished at its target of 1, so both restarts pass it by and its
    // m_finishCount stays 0. The chip quest, never finished, is moved on by each of them and
    // reaches 2.
    Restart(quests);
    Restart(quests);
    EXPECT_EQ(quests.GetFinishedMissionNumber(), 1);
    EXPECT_EQ(quests.GetMission(Type::Attack)->m_finishCount, 0);
    EXPECT_EQ(quests.GetMission(Type::UseChip)->m_finishCount, 2);

    quests.GetMission(Type::Attack)->Collect();
    EXPECT_FALSE(quests.GetMission(Type::Attack)->CanCollect());
    // Collecting makes up for one restart, however many the quest has waited through. From then on
    // it restarts with the others, so the next day brings it to 2.
    EXPECT_EQ(quests.GetMission(Type::Attack)->m_finishCount, 1);
    Restart(quests);
    EXPECT_EQ(quests.GetMission(Type::Attack)->m_finishCount, 2);
    EXPECT_EQ(quests.GetFinishedMissionNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, MissionRestarts,
                         testing::Values("WhenThePageSeesTheDayOver", "WhenItShowsTheTimeLeft"),
                         [](const auto& info) { return info.param; });

/// The page offers new quests for a video: the chip, upgrade and raid quests are finished and not collected,
/// 40,000 of 100,000 coins are spent and no attack is made. With the parameter, the chip quest was finished
/// the day before and carried over the day's restart.
class MissionsBeforeAVideo : public Missions, public testing::WithParamInterface<bool> {
protected:
    // The sum of the rewards for the chip, upgrade and raid quests in Reach, of which the chip
    // quest gives 10.
    static constexpr int kWaitingChips = 10 + 10 + 5;

    // Brings the quests to the state described above. The day must be skipped before the other
    // quests gain progress, or the restart would carry those over as well and clear the coins.
    // Their targets are the same after no restart and after one, so the same steps serve both
    // parameters.
    void Reach(MissionHandler& quests) {
        quests.AddValue(Type::UseChip, 12);
        if (GetParam()) {
            m_clock.Skip(TotalSeconds(24h + 1s));
            ASSERT_TRUE(quests.CheckResetTime());
        }
        quests.AddValue(Type::Upgrade, 1);
        quests.AddValue(Type::Raid, 1);
        quests.AddValue(Type::UseCash, 40'000);
        ASSERT_EQ(quests.GetFinishedMissionNumber(), 3);
        ASSERT_EQ(quests.GetMissionRemainingCount(), 2) << "fewer than 3 below target";
        ASSERT_EQ(quests.GetMission(Type::UseCash)->GetRemainingText(), "40,000/100,000");
        // The restart counts differ by parameter: with a carried quest, the chips are still at 0
        // while the other four are at 1. The tests therefore compare against this snapshot and not
        // against fixed numbers.
        for (const Mission* mission : All(quests)) m_restarts[mission->m_type] = mission->m_finishCount;
    }

    // Lists the quests in the order of their types. The handler keeps ownership, so the pointers
    // must not outlive it.
    static std::vector<Mission*> All(MissionHandler& quests) {
        std::vector<Mission*> all;
        for (int type = 0; type < static_cast<int>(Type::Count); ++type)
            all.push_back(quests.GetMission(static_cast<Type>(type)));
        return all;
    }

    std::map<Type, int> m_restarts;
};

TEST_P(MissionsBeforeAVideo, TheVideoPaysEveryWaitingRewardOnceAndStartsAllFiveOver) {
    MissionHandler quests;
    Reach(quests);
    // With five hours gone, 19 would be left of the running period. The 24 hours expected below
    // show that the video starts a new one.
    m_clock.Skip(TotalSeconds(5h));
    EXPECT_EQ(quests.CollectAllAndRestart(), kWaitingChips);

    MissionHandler relaunched;
    for (MissionHandler* record : {&quests, &relaunched}) {
        for (const Mission* mission : All(*record)) {
            const Type type = mission->m_type;
            SCOPED_TRACE(static_cast<int>(type));
            EXPECT_EQ(mission->m_count, 0);
            // The carried quest also moves on by exactly one. Its collection and the general
            // restart must not both advance it, or a target would be skipped.
            EXPECT_EQ(mission->m_finishCount, m_restarts[type] + 1) << "the next target";
            EXPECT_EQ(mission->GetTarget(), Target(type, m_restarts[type] + 1));
            EXPECT_FALSE(mission->m_isCollected);
            EXPECT_FALSE(mission->m_isCarriedOver);
        }
        EXPECT_EQ(record->GetFinishedMissionNumber(), 0) << "nothing is left to collect";
        EXPECT_EQ(record->GetMissionRemainingCount(), 5) << "so new quests are no longer offered";
        EXPECT_EQ(record->GetRemainingTime(), 24h) << "the period starts again with them";
    }
    EXPECT_EQ(quests.CollectAllAndRestart(), 0) << "no reward is paid twice";
}

TEST_P(MissionsBeforeAVideo, TheEndOfTheDayStillKeepsTheRewardsOnOfferAndRestartsTheRest) {
    MissionHandler quests;
    Reach(quests);
    // With the parameter set, this is the second restart that the chip quest waits through.
    m_clock.Skip(TotalSeconds(24h + 1s));
    ASSERT_TRUE(quests.CheckResetTime());

    MissionHandler relaunched;
    for (MissionHandler* record : {&quests, &relaunched}) {
        for (const Type type : {Type::UseChip, Type::Upgrade, Type::Raid}) {
            const Mission& kept = *record->GetMission(type);
            SCOPED_TRACE(static_cast<int>(type));
            EXPECT_TRUE(kept.CanCollect());
            EXPECT_TRUE(kept.m_isCarriedOver);
            EXPECT_EQ(kept.m_finishCount, m_restarts[type]) << "its reward is the one offered";
        }
        for (const Type type : {Type::UseCash, Type::Attack}) {
            const Mission& restarted = *record->GetMission(type);
            EXPECT_EQ(restarted.m_count, 0);
            EXPECT_EQ(restarted.m_finishCount, m_restarts[type] + 1);
            EXPECT_FALSE(restarted.m_isCarriedOver);
        }
        EXPECT_EQ(record->GetFinishedMissionNumber(), 3);
    }
    // Collected one by one, they pay what the video would have.
    int chips = 0;
    for (Mission* mission : All(quests)) {
        if (!mission->CanCollect()) continue;
        // The reward is read before Collect, because collecting a carried quest starts it over
        // with its next restart count.
        chips += mission->GetChipReward();
        mission->Collect();
    }
    EXPECT_EQ(chips, kWaitingChips);
    // Each of the three started over as it was collected, so all five are below target again.
    EXPECT_EQ(quests.GetMissionRemainingCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(States, MissionsBeforeAVideo, testing::Bool(), [](const auto& info) {
    return info.param ? "OneCarriedOverFromYesterday" : "AllFinishedToday";
});

}  // namespace
}  // namespace vidovaro
