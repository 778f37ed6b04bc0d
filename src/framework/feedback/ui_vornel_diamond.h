#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// One icon of a collect animation. It bursts out from where it stands, waits a moment and homes onto its
/// parent's origin, carrying a value that its owner credits on arrival.
class UIVornelDiamond : public Component {
public:
    bool m_dontRot = false;

    /// Launches the icon. A node without a size counts as outside the UI and bursts less far.
    void Collect(float coins, float delay);
    /// Launches it unseen and without a burst.
    void Show(float distance, float delayTimer);
    /// One frame of the flight, which the owner runs; true once the icon has arrived.
    bool OnUpdate();

    int GetCoins() const { return Saturate(m_coins); }
    void SetDelayTimer(float delay);
    float GetTimer() const { return m_timer; }
    void SetTimer(float timer) { m_timer = timer; }
    bool IsFnished() const { return m_timer >= 1; }

private:
    void TurnAtRandom();
    bool Home();

    /// Negative while the icon waits between burst and homing.
    float m_timer = 0;
    Vec2 m_vel{0};
    /// Counts down through the burst.
    float m_moveTimer = -1;
    float m_speedFactor = 1;
    float m_coins = 1;
    Vec2 m_startedPos{0};
    Vec2 m_randomDir{0};
};

}  // namespace vidovaro
