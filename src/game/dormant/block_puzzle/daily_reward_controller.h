#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// The timer of a reward that returns at a fixed interval, by the device's clock. The first is due at once.
class DailyRewardController : public Component {
public:
    int rewardIntervalHours = 6;
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;
    int minRewardValue = 20;
    int maxRewardValue = 50;

    /// Negative once the reward is overdue.
    TimeSpan TimeUntilReward() const;
    bool CanRewardNow() const { return TimeUntilReward() <= TimeSpan::zero(); }
    /// Both limits can be drawn.
    int GetRandomReward() const;
    /// Makes the next reward due one interval from now.
    void ResetNextRewardTime();
    void StoreNextRewardTime(DateTime time);
};

}  // namespace vidovaro
