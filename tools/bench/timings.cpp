#include "bench/timings.h"

#include <unistd.h>

#include <algorithm>

#include "bench/programs.h"

namespace vidovaro::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Turns are long enough for both programs to run on warm caches, and short enough for both to meet the same
/// load on the machine.
constexpr int kGameFramesPerTurn = 60;
constexpr int kReferenceFramesPerTurn = 15;

double PagesToMib(std::int64_t pages) {
    constexpr double kBytesPerMib = 1 << 20;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMib;
}

}  // namespace

double Samples::Percentile(double percent) const {
    constexpr int kPerMille = 1000;
    std::vector<double> values = m_values;
    // In whole thousandths, so that 99.9 % of a thousand samples is exactly the 999th.
    const auto share = static_cast<int>(std::lround(percent * kPerMille / 100));
    const auto wanted = values.begin() + (Count() * share + kPerMille - 1) / kPerMille - 1;
    std::ranges::nth_element(values, wanted);
    return *wanted;
}

double Samples::WorstSince(int first) const {
    return *std::ranges::max_element(m_values.begin() + first, m_values.end());
}

double Timings::OpenRatio() const {
    double worst = 0;
    for (const Opening& opening : openings) worst = std::max(worst, opening.milliseconds);
    return worst / reference.Median();
}

Stopwatch::Stopwatch(playtest::HeadlessGame& game, Reference& reference, Timings& timings)
    : m_game(game), m_reference(reference), m_timings(timings) {
    m_game.ObserveFrames([this](const playtest::HeadlessGame::FrameCost& cost) { FinishFrame(cost); });
}

Stopwatch::~Stopwatch() {
    m_game.ObserveFrames(nullptr);
}

void Stopwatch::FinishFrame(const playtest::HeadlessGame::FrameCost& cost) {
    const std::int64_t pagesBefore = playtest::FreshPagesOfThisThread();
    const auto start = std::chrono::steady_clock::now();
    m_game.Show();
    const Milliseconds drawing = std::chrono::steady_clock::now() - start;
    const Milliseconds logic = cost.logic;
    m_timings.logic.Add(logic.count());
    m_timings.frames.Add(logic.count() + drawing.count());
    m_timings.fresh.Add(PagesToMib(cost.freshPages + playtest::FreshPagesOfThisThread() - pagesBefore));

    if (m_timings.frames.Count() % kGameFramesPerTurn != 1) return;
    for (int frame = 0; frame < kReferenceFramesPerTurn; ++frame)
        m_timings.reference.Add(m_reference.TimeFrame());
}

}  // namespace vidovaro::bench
