#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace vidovaro::platform {

/// Waits on `changed` until `isDone`, or until `maxSeconds` have passed; an infinite time waits for good.
/// Answers `isDone()`.
template <class Predicate>
bool WaitAtMost(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, double maxSeconds,
                Predicate isDone) {
    // An infinite duration overflows the clock it is added to.
    if (std::isinf(maxSeconds)) {
        changed.wait(lock, isDone);
        return true;
    }
    return changed.wait_for(lock, std::chrono::duration<double>(std::max(maxSeconds, 0.0)), isDone);
}

}  // namespace vidovaro::platform
