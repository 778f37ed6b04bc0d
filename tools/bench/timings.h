#pragma once

#include "bench/measures.h"
#include "playtest/headless_game.h"

namespace vidovaro::bench {

class Reference;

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
