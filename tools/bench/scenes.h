#pragma once

#include <span>
#include <string_view>

namespace vidovaro::bench {

class Driver;

/// A stretch of play. It starts and ends at the slot machine, and throws if what it is named for did not
/// happen.
struct Scene {
    std::string_view name;
    void (*play)(Driver& driver);
    /// The others are shown in the table only.
    bool countsForRatios = true;
};

/// In the order in which one game plays them. The short scenes come before auto-spin, so that the first
/// opening of a page weighs on their 99th percentile instead of vanishing in a long run.
std::span<const Scene> AllScenes();

}  // namespace vidovaro::bench
