#pragma once

#include <string_view>
#include <vector>

namespace vidovaro::playtest {
class HeadlessGame;
}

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
    /// The worst frame of the first half second of a page that opened, over the reference frame.
    double OpenRatio() const;

    struct Opening {
        std::string_view page;
        double milliseconds = 0;
    };

    Samples frames;
    Samples logic;
    Samples reference;
    /// The worst frame of each page's first half second, from the frame in which it opened, in order.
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
    void FinishFrame(double logicMilliseconds);

    playtest::HeadlessGame& m_game;
    Reference& m_reference;
    Timings& m_timings;
};

}  // namespace vidovaro::bench
