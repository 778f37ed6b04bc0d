/*
 * Turns a scene's samples into percentiles and ratios, and raises the run's figures with them.
 * `Weigh` asks `Timings` for ratios, which divide by the median reference frame. A sample that is
 * not a number passes through `Percentile` and `IsWorse` into the figure, so it ends as a missed
 * limit and does not drop out.
 */
#include "bench/measures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vidovaro::bench {

double PagesToMib(std::int64_t pages) {
    constexpr double kBytesPerMib = 1 << 20;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMib;
}

double Samples::Percentile(double percent) const {
    constexpr int kPerMille = 1000;
    // Sorting has no place for one.
    if (std::ranges::any_of(m_values, [](double value) { return std::isnan(value); }))
        return std::numeric_limits<double>::quiet_NaN();
    // A copy, because nth_element reorders the values and `WorstSince` needs them in the order
    // they were taken.
    std::vector<double> values = m_values;
    // In whole thousandths, so that 99.9 % of a thousand samples is exactly the 999th.
    const auto share = static_cast<int>(std::lround(percent * kPerMille / 100));
    // The rank is rounded up, and less 1 is the index. For the median of 5 samples the share is
    // 500: (2500 + 999) / 1000 is 3, so index 2. No samples, or zero percent, would point before
    // the first value.
    const auto wanted = values.begin() + (Count() * share + kPerMille - 1) / kPerMille - 1;
    std::ranges::nth_element(values, wanted);
    return *wanted;
}

double Samples::WorstSince(int first) const {
    // Throws when `first` is past the last sample.
    double worst = m_values.at(first);
    for (auto value = m_values.begin() + first; value != m_values.end(); ++value) {
        if (IsWorse(*value, worst)) worst = *value;
    }
    return worst;
}

double Timings::OpenRatio() const {
    double worst = 0;
    for (const Opening& opening : openings) {
        if (IsWorse(opening.milliseconds, worst)) worst = opening.milliseconds;
    }
    return worst / reference.Median();
}

bool OpeningFrames::Painted(bool everythingSharp) {
    ++m_frames;
    if (!everythingSharp) {
        // One blurred paint starts the count again: sharp at 12, blurred at 20 and sharp from 25
        // on gives 25, and the opening ends at frame 30.
        m_sharpFrom = 0;
    } else if (!m_sharpFrom) {
        m_sharpFrom = m_frames;
    }
    return m_frames < kFewestFrames || !m_sharpFrom;
}

void Weigh(const Scene& scene, const Timings& timings, Figures& figures) {
    if (!timings.openings.empty()) figures.open.RaiseTo(timings.OpenRatio(), scene.name);
    // The launch maps and fills what the game keeps; every other scene counts, also one left out of the
    // ratios.
    if (!scene.isLaunch) figures.fresh.RaiseTo(timings.fresh.Worst(), scene.name);
    if (scene.counts == Scene::Counts::None) return;
    figures.p999.RaiseTo(timings.P999Ratio(), scene.name);
    if (scene.counts == Scene::Counts::Tail) return;
    figures.frame.RaiseTo(timings.FrameRatio(), scene.name);
    figures.p99.RaiseTo(timings.P99Ratio(), scene.name);
    figures.update.RaiseTo(timings.UpdateRatio(), scene.name);
}

}  // namespace vidovaro::bench
