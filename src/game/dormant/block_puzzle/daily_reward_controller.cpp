/*
 * Keeps the due time of a recurring reward in storage and derives the wait from it.
 */
#include "game/dormant/block_puzzle/daily_reward_controller.h"

#include "engine/core/random.h"
#include "game/dormant/block_puzzle/utilities.h"

namespace vidovaro {
namespace {

constexpr std::string_view kNextRewardTimeKey = "BLOCK_NEXT_REWARD_TIME";

}  // namespace

TimeSpan DailyRewardController::TimeUntilReward() const {
    const DateTime now = DeviceNow();
    // With no stored time, the fallback is the same now that is subtracted, so the wait is exactly
    // zero.
    return Utilities::GetTime(kNextRewardTimeKey, now) - now;
}

int DailyRewardController::GetRandomReward() const {
    // The upper bound is exclusive, so 20 to 50 is drawn as 20 to 51.
    return Rng().Int(minRewardValue, SaturatingAdd(maxRewardValue, 1));
}

void DailyRewardController::ResetNextRewardTime() {
    using namespace std::chrono;
    // Counts from the moment of the call, not from the old due time, so missed intervals do not
    // pile up.
    StoreNextRewardTime(DeviceNow() + hours(rewardIntervalHours) + minutes(rewardIntervalMinutes) +
                        seconds(rewardIntervalSeconds));
}

void DailyRewardController::StoreNextRewardTime(DateTime time) {
    Utilities::StoreTime(kNextRewardTimeKey, time);
}

}  // namespace vidovaro
