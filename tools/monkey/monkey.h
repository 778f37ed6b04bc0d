#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"

namespace vidovaro::monkey {

class ScriptedGame;

/// Plays at random, as the seed has it.
class Monkey {
public:
    Monkey(ScriptedGame& game, std::uint64_t seed) : m_game(game), m_random(seed) {}

    /// Stores enough of everything to reach the dear parts of the game. Call it before the first frame.
    void Endow();
    /// Taps, drags, types, resizes, pauses and moves the clock until `seconds` of frames have run.
    void Play(double seconds);
    /// Looks for a way to the slot machine and spins it, with what a player has: taps, strokes, the back key
    /// and patience. False when a few minutes of that do not start the reels.
    bool SpinAgain();

    int Actions() const { return m_actions; }
    const std::set<std::string>& PagesSeen() const { return m_pagesSeen; }

private:
    void Act();
    void TapButton();
    void HoldButton();
    void TapAnywhere();
    void Drag();
    void Scroll();
    void PressBack();
    void Type();
    void Resize();
    void Pause();
    void MoveClock();
    void Linger();

    bool TrySpin();
    void SeekWayOut(std::map<std::string, int>& tries);

    /// In window pixels; `margin` is the share of the window by which it may lie outside.
    Vec2 AnyPoint(float margin = 0);

    ScriptedGame& m_game;
    RandomSource m_random;
    int m_actions = 0;
    std::set<std::string> m_pagesSeen;
};

}  // namespace vidovaro::monkey
