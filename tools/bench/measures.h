#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/figures.h"
#include "bench/scenes.h"

// How the bench turns what it measured into its figures, apart from the game that it measures.

namespace vidovaro::bench {

/// Memory in MiB, from a count of the pages that the system hands out.
double PagesToMib(std::int64_t pages);

/// Times in milliseconds. There must be at least one before a figure is asked for.
class Samples {
public:
    void Add(double milliseconds) { m_values.push_back(milliseconds); }
    int Count() const { return static_cast<int>(m_values.size()); }

    /// The smallest sample that `percent` of them do not exceed; tenths of a percent count. Not a number
    /// when a sample is not one.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    /// The worst of the samples from the `first`th on, counted from 0.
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
    /// The bare program's frames, drawn in turns with the scene's.
    Samples reference;
    /// For each frame, the memory that the game's thread touched for the first time in it, in MiB.
    Samples fresh;
    /// In the order in which the pages opened.
    std::vector<Opening> openings;
};

/// Follows the opening of a page frame by frame, from the frame of the press: it lasts until the last paint
/// showed every picture sharp, and at least half a second.
class OpeningFrames {
public:
    /// Half a second of the bench's 60 frames a second.
    static constexpr int kFewestFrames = 30;

    /// After the paint of each frame, the press's first: whether it showed every picture sharp. Answers
    /// whether the opening goes on.
    bool Painted(bool everythingSharp);
    int Frames() const { return m_frames; }
    /// The frame, counted from 1 for the press's, from which on every paint was sharp; 0 while the last one
    /// was not.
    int SharpFrom() const { return m_sharpFrom; }

private:
    int m_frames = 0;
    int m_sharpFrom = 0;
};

/// Weighs a scene in the figures that it counts for, each taking the scene's value where it is worse.
void Weigh(const Scene& scene, const Timings& timings, Figures& figures);

}  // namespace vidovaro::bench
