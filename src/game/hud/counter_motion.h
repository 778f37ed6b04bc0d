#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace vidovaro {

/// A number that runs toward its target at a steady pace and always arrives.
class RollingNumber {
public:
    /// A rise takes `seconds`; a fall is a quarter faster.
    explicit RollingNumber(double seconds) : m_seconds(seconds) {}

    int Shown() const { return Saturate(m_shown); }
    void JumpTo(int value) { m_shown = m_target = value; }
    /// Moves on by `deltaTime`, and says whether Shown changed.
    bool Follow(int target, float deltaTime);

private:
    double m_seconds;
    double m_shown = 0;
    double m_target = 0;
    double m_speed = 0;
};

/// The short hop of a counter. A new one hops at once.
class CounterHop {
public:
    void Restart() { m_timer = 0; }
    /// One frame. The holder rests where it stood at the first call; a null one is left alone.
    void Move(Node* holder);

private:
    std::optional<float> m_restY;
    float m_timer = 0;
};

}  // namespace vidovaro
