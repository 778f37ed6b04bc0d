#pragma once

#include <span>
#include <string_view>

namespace vidovaro::bench {

class Driver;
struct Timings;

/// A stretch of play. It starts and ends at the slot machine, and throws if what it is named for did not
/// happen.
struct Scene {
    /// Which of the figures a scene weighs in; all of them show it in the table.
    enum class Counts {
        None,
        /// Only the tail of the frames: a scene played under conditions that the medians should not meet.
        Tail,
        All,
    };

    std::string_view name;
    void (*play)(Driver& driver, Timings& timings);
    Counts counts = Counts::All;
    /// The launch maps and fills what the game keeps, which fresh_mib leaves out.
    bool isLaunch = false;
};

/// In the order in which one game plays them. The short scenes come before auto-spin, so that the first
/// opening of a page weighs on their 99th percentile instead of vanishing in a long run.
std::span<const Scene> AllScenes();

}  // namespace vidovaro::bench
