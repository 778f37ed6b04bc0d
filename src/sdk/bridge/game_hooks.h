#pragma once

#include <functional>
#include <memory>

namespace vidovaro {

struct TavrosiSDKMoreConfig;

/// What the SDK needs from the game above it. The game sets these at start-up; any may stay empty.
struct GameHooks {
    /// Has the loading scene let the game scene activate? App pauses are ignored until it has.
    static inline std::function<bool()> isGameLoaded;
    /// The reward rules have answered, once per run: with their configuration, or with null on failure.
    static inline std::function<void(std::shared_ptr<const TavrosiSDKMoreConfig>)> onRewardRulesAnswered;
    /// A rewarded video was watched and closed, and has just been counted; in the same frame, so that what
    /// the game decides from the count is stored with it.
    static inline std::function<void()> onVideoWatched;
};

}  // namespace vidovaro
