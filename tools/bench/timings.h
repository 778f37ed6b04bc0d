#pragma once

#include <string_view>
#include <vector>

#include "playtest/headless_game.h"

namespace vidovaro::bench {

class Reference;

/// Times in milliseconds. There must be at least one before a figure is asked for.
class Samples {
public:
    void Add(double milliseconds) { m_values.push_back(milliseconds); }
    int Count() const { return static_cast<int>(m_values.size()); }

    /// The smallest sample that `percent` of them do not exceed; tenths of a percent count.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    /// The largest of the samples from the `first`th on, counted from 0.
    double WorstSince(int first) const;

private:
    std::vector<double> m_values;
};

/// What was measured during one scene.
struct Timings {
    double FrameRatio() const { return frames.Median() / reference.Median(); }
    double P99Ratio() const { return frames.Percentile(99) / reference.Median(); }
    double P999Ratio() const { return frames.Percentile(99.9) / reference.Median(); }
    double UpdateRatio() const { return logic.Median() / reference.Median(); }
    /// The worst frame of the pages' openings, over the reference frame.
    double OpenRatio() const;

    /// A page's first opening: from the frame of the press until every picture on it shows sharp, and for at
    /// least half a second.
    struct Opening {
        std::string_view page;
        /// The worst frame.
        double milliseconds = 0;
        /// The frame, counted from the press, from which on every picture showed sharp.
        int sharpFrom = 0;
    };

    Samples frames;
    Samples logic;
    Samples reference;
    /// For each frame, the memory that the game's thread touched for the first time in it, in MiB.
    Samples fresh;
    /// In the order in which the pages opened.
    std::vector<Opening> openings;
};

/// While it exists every frame of the game is drawn and timed, in turns with frames of the reference.
class Stopwatch {
public:
    Stopwatch(playtest::HeadlessGame& game, Reference& reference, Timings& timings);
    ~Stopwatch();
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    void FinishFrame(const playtest::HeadlessGame::FrameCost& cost);

    playtest::HeadlessGame& m_game;
    Reference& m_reference;
    Timings& m_timings;
};

}  // namespace vidovaro::bench
