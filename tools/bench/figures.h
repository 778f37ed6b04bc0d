#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace vidovaro::bench {

/// Whether a measurement is worse than another, where more is worse. A value that is not a number, as a time
/// measured as nothing would give, is worse than any, and none is worse than it.
inline bool IsWorse(double candidate, double than) {
    return !std::isnan(than) && (std::isnan(candidate) || candidate > than);
}

/// One of the numbers that the bench reports, with its limit.
struct Figure {
    std::string_view key;
    double target = 0;
    double value = 0;
    /// For a figure taken over scenes: the scene that gave its value.
    std::string_view scene;

    /// Takes the candidate, of the scene named, where it is worse than what the figure holds.
    void RaiseTo(double candidate, std::string_view from) {
        if (!IsWorse(candidate, value)) return;
        value = candidate;
        scene = from;
    }
    /// Within its limit. A value that is not a number is not.
    bool IsMet() const { return value <= target; }
};

struct Figures {
    std::array<Figure, 8> All() const { return {frame, p99, p999, update, open, start, memory, fresh}; }

    Figure frame{"frame_ratio", 1.0};
    Figure p99{"p99_ratio", 2.0};
    Figure p999{"p999_ratio", 3.0};
    Figure update{"update_ratio", 0.03};
    Figure open{"open_ratio", 3.0};
    Figure start{"start_ratio", 1.5};
    Figure memory{"extra_mib", 80};
    Figure fresh{"fresh_mib", 2};
};

/// The keys of the figures over their limits, which fail the run.
std::vector<std::string_view> MissedFigures(const Figures& figures);

/// The last line that a run prints: a JSON object of the eight figures, each a number, or null where it is
/// not one. After an error that stopped the measuring, every figure is null and "error" says what it was.
std::string JsonLine(const Figures& figures, std::string_view error = {});

}  // namespace vidovaro::bench
