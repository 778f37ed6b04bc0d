#include "bench/timings.h"

#include "bench/programs.h"

namespace vidovaro::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Turns are long enough for both programs to run on warm caches, and short enough for both to meet the same
/// load on the machine.
constexpr int kGameFramesPerTurn = 60;
constexpr int kReferenceFramesPerTurn = 15;

}  // namespace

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
