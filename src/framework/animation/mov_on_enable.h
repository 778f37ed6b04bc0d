#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

/// Slides its node in from an offset whenever it is enabled, to where it stood the first time. SetOut slides
/// it back and then deactivates it.
class ZupMovOnEnable : public Component {
public:
    /// Counts down at 2.5 times the speed factor.
    float m_delayTimer = 0;
    /// The smoothing time in seconds, so larger is slower; about 0.12 feels brisk.
    float m_speedFactor = 1;
    Vec2 m_offsetOut{0};

    void SetIn() { Owner().Reactivate(); }
    void SetOut() { m_desiredFactor = 0; }
    bool IsMovingOut() const;
    /// 0 when out, 1 when in place.
    float GetFactor() const { return m_factor; }

protected:
    void OnEnable() override;
    void OnFrame() override;

    Vec2 m_offset{0};

private:
    void Place();

    std::optional<Vec2> m_orgPos;
    float m_timer = 0;
    float m_factor = 0;
    float m_factorVel = 0;
    float m_desiredFactor = 0;
};

/// The same slide, to a place that each showing may shift.
class ZupUIMovOnEnable : public ZupMovOnEnable {
public:
    void Activate(Vec2 offset);
};

}  // namespace vidovaro
