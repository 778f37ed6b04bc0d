#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// One icon of a collect animation. It bursts out from where it stands, waits a moment and homes onto its
/// parent's origin, carrying a value that its owner credits on arrival.
class UIVornelDiamond : public Component {
public:
    bool m_dontRot = false;

    UIVornelDiamond() = default;

    /// Launches the icon. A node without a size counts as outside the UI and bursts less far.
    void Collect(float coins, float delay);
    /// Launches it unseen and without a burst.
    void Show(float distance, float delayTimer);
    /// One frame of the flight, which the owner runs; true once the icon has arrived.
    virtual bool OnUpdate();

    int GetCoins() const { return Saturate(m_coins); }
    void SetDelayTimer(float delay) { m_moveTimer = BurstClock(delay); }
    float GetTimer() const { return m_timer; }
    void SetTimer(float timer) { m_timer = timer; }
    bool IsFnished() const { return m_timer >= 1; }

protected:
    /// In seconds.
    struct Pace {
        float longestWait;
        float homingTime;
    };

    explicit UIVornelDiamond(Pace pace) : m_pace(pace) {}

    /// Where the burst's clock starts. The icon stands still while that is above 1.
    virtual float BurstClock(float delay) const;
    bool IsInUI() const { return !Owner().LocalRect().IsEmpty(); }
    Vec2 Velocity() const { return m_vel; }

private:
    void TurnAtRandom();
    bool Home();

    Pace m_pace{.longestWait = 0.75f, .homingTime = 0.1f};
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
