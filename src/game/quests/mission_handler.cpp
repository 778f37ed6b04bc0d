/*
 * Holds one quest per type and the start of the period, and stores them together as one record.
 * Progress enters through AddValue, which saves by itself; a change made directly on a Mission,
 * such as Collect, is stored only by the next Save. No timer ends the period: it is over once a
 * call to CheckResetTime finds it so.
 */
#include "game/quests/mission_handler.h"

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "framework/records/record_fields.h"
#include "framework/records/saver.h"

namespace vidovaro::TavrosiGameUserData {

// Without m_isNew here, a finish not yet announced when the game ends is not announced after the
// next launch.
VIDOVARO_RECORD_FIELDS(Mission, m_type, m_count, m_finishCount, m_isCollected, m_isCarriedOver)

namespace {

constexpr std::string_view kRecordTag = "ZUP_MISSIONS";
constexpr TimeSpan kPeriod = std::chrono::hours(24);

struct StoredMissions {
    std::vector<Mission> m_missions;
    std::string m_timerStr;
};

VIDOVARO_RECORD_FIELDS(StoredMissions, m_missions, m_timerStr)

std::string SpanText(TimeSpan span) {
    const SpanParts left(span);
    // Total hours, so that a full period reads 24h.
    return Format(MissionHandler::TIME_FORMAT, left.TotalHours(), left.minutes, left.seconds);
}

}  // namespace

MissionHandler& MissionHandler::I() {
    static MissionHandler record;
    return record;
}

MissionHandler::MissionHandler() : m_startTime(DeviceNow()) {
    // Gives the quests their types in enum order from UseChip, which is 0. This comes before Load,
    // which finds stored quests by type.
    for (int type = 0; Mission & mission : m_missions) mission.m_type = static_cast<Mission::Type>(type++);
    if (!Load()) Save();
}

void MissionHandler::AddValue(Mission::Type type, int add) {
    Mission* mission = GetMission(type);
    // Since finished quests leave here, m_isNew is set only by the step that reaches the target: 8
    // of 10 plus 5 gives 13 and sets it. Collected quests are finished too.
    if (!mission || mission->IsFinished()) return;
    mission->m_count = SaturatingAdd(mission->m_count, add);
    mission->m_isNew = mission->IsFinished();
    Save();
}

RewardId MissionHandler::PromiseValue(Mission::Type type, int add) {
    // The type travels as its number, so renumbering the enum would send promises still pending to
    // another quest.
    return PendingRewards::I().Promise(RewardKind::kQuestProgress, add,
                                       std::to_string(static_cast<int>(type)));
}

Mission* MissionHandler::GetMission(Mission::Type type) {
    const auto mission = std::ranges::find(m_missions, type, &Mission::m_type);
    return mission == m_missions.end() ? nullptr : &*mission;
}

int MissionHandler::GetFinishedMissionNumber() const {
    return static_cast<int>(std::ranges::count_if(m_missions, &Mission::CanCollect));
}

int MissionHandler::GetMissionRemainingCount() const {
    return static_cast<int>(std::ranges::count(m_missions, false, &Mission::IsFinished));
}

bool MissionHandler::HaveFinishedMission() const {
    return std::ranges::any_of(m_missions, &Mission::IsFinished);
}

// The caller clears m_isNew; otherwise the next call answers the same quest again.
Mission* MissionHandler::GetFirstFinishMission() {
    const auto mission =
        std::ranges::find_if(m_missions, [](const Mission& m) { return m.m_isNew && m.IsFinished(); });
    return mission == m_missions.end() ? nullptr : &*mission;
}

TimeSpan MissionHandler::GetRemainingTime() const {
    return kPeriod - (DeviceNow() - m_startTime);
}

bool MissionHandler::CheckResetTime() {
    // A period begun at 15:00 with the clock then set to 10:00 would have 29 hours left; this
    // brings it back to 24.
    if (m_startTime > DeviceNow()) {
        // The device's clock was set back; the period must not stretch by that much.
        m_startTime = DeviceNow();
        Save();
    }
    if (GetRemainingTime() >= TimeSpan::zero()) return false;
    ResetAllMissions();
    return true;
}

std::string MissionHandler::GetTimeSpanText() {
    // The check runs first, so the call that restarts the quests shows zero, and the next one
    // shows the new period.
    return SpanText(CheckResetTime() ? TimeSpan::zero() : GetRemainingTime());
}

std::string MissionHandler::RemainingTimeText() const {
    // As CheckResetTime would leave it: a clock set back does not stretch the period.
    return SpanText(std::clamp(GetRemainingTime(), TimeSpan::zero(), TimeSpan{kPeriod}));
}

void MissionHandler::ResetAllMissions() {
    for (Mission& mission : m_missions) {
        // A reward that the badge and the page have offered is never taken back.
        if (mission.CanCollect()) {
            // Count and restart number stay, and with them the target and the reward, for as many
            // periods as it takes to collect.
            mission.m_isCarriedOver = true;
        } else {
            mission.Restart();
        }
    }
    // Counted from now, not from the end of the old period: after 30 hours away the player still
    // gets a full 24.
    m_startTime = DeviceNow();
    Save();
}

int MissionHandler::CollectAllAndRestart() {
    int chips = 0;
    for (Mission& mission : m_missions) {
        // Read before Restart, which moves the quest on to its next target and thus perhaps
        // another reward.
        if (mission.CanCollect()) chips = SaturatingAdd(chips, mission.GetChipReward());
        mission.Restart();
    }
    m_startTime = DeviceNow();
    Save();
    return chips;
}

void MissionHandler::Save() const {
    ZupSaver::Save(StoredMissions{{m_missions.begin(), m_missions.end()}, ToText(m_startTime)}, kRecordTag);
}

bool MissionHandler::Load() {
    const auto stored = ZupSaver::Load<StoredMissions>(kRecordTag);
    if (!stored) return false;
    for (Mission& mission : m_missions) {
        const auto found = std::ranges::find(stored->m_missions, mission.m_type, &Mission::m_type);
        // Matched by type, so the stored order does not matter, and a type missing from the record
        // keeps its fresh quest.
        if (found != stored->m_missions.end()) mission = *found;
        mission.m_count = std::max(mission.m_count, 0);
        // A negative number would spoil the target: -2 restarts would ask for -10 chips, which is
        // finished at once.
        mission.m_finishCount = std::max(mission.m_finishCount, 0);
    }
    // If the time cannot be read, the start set by the constructor stays, which gives a full
    // period from now.
    m_startTime = ParseDateTime(stored->m_timerStr).value_or(m_startTime);
    return true;
}

}  // namespace vidovaro::TavrosiGameUserData
