#pragma once

#include <array>
#include <string>

#include "engine/core/date_time.h"
#include "game/quests/mission.h"
#include "game/rewards/pending_rewards.h"

namespace vidovaro::TavrosiGameUserData {

/// The stored record of the five daily quests and their 24-hour period.
class MissionHandler {
public:
    static constexpr const char* TIME_FORMAT = " <color=#ff0000><size=120%>{0}h {1}m {2}s</size></color>";

    static MissionHandler& I();

    /// Reads the stored record, or stores a fresh one.
    MissionHandler();

    /// Reports progress. A quest that has reached its target takes no more.
    void AddValue(Mission::Type type, int add);
    /// Books progress that is reported later, by paying the promise; if the game ends first, the next launch
    /// reports it.
    static RewardId PromiseValue(Mission::Type type, int add);

    Mission* GetMission(Mission::Type type);
    /// The quests that are finished and not collected.
    int GetFinishedMissionNumber() const;
    /// The quests below their target.
    int GetMissionRemainingCount() const;
    bool HaveFinishedMission() const;
    /// The first finished quest that has not been announced.
    Mission* GetFirstFinishMission();

    /// What is left of the period; negative once it is over.
    TimeSpan GetRemainingTime() const;
    /// Restarts the quests if the period is over, and says whether it did.
    bool CheckResetTime();
    /// The remaining time in TIME_FORMAT. A period that is over is restarted and shown as zero.
    std::string GetTimeSpanText();
    /// The same, without restarting anything: a period that is over shows as zero.
    std::string RemainingTimeText() const;
    /// Starts a new period when the day is over: every quest starts over, but one that waits to be
    /// collected, which keeps its reward until it is.
    void ResetAllMissions();
    /// The restart that a video buys: every quest that waits to be collected is collected, and then all five
    /// start over with their next targets, none carried over, in a new period. Answers the chips that the
    /// collected quests pay, which the caller pays or promises in the same frame.
    int CollectAllAndRestart();

    void Save() const;

private:
    bool Load();

    std::array<Mission, static_cast<std::size_t>(Mission::Type::Count)> m_missions;
    DateTime m_startTime;
};

}  // namespace vidovaro::TavrosiGameUserData

namespace vidovaro {
using TavrosiGameUserData::Mission;
using TavrosiGameUserData::MissionHandler;
}  // namespace vidovaro
