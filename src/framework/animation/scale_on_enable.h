#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CombineEffect;

/// Pops its node in whenever it is enabled: unseen during the delay, then a third of a second of wobble
/// that settles on the scale it was built with.
class ZupScaleOnEnable : public Component {
public:
    float m_scaleAmp = 0.4f;
    float m_delayTimer = 0;
    float m_factor = 1;

    void Activate() { Owner().Reactivate(); }
    float GetTimer() const { return m_timer; }
    void SetTimer(float timer) { m_timer = timer; }
    bool IsFnished() const { return m_timer >= 1; }
    float GetFactor() const { return m_factor; }
    void SetOrgScale(Vec2 scale) { m_orgScale = scale; }

private:
    void OnCreate() override { m_orgScale = Owner().Scale(); }
    void OnEnable() override;
    void OnFrame() override;

    float m_timer = 0;
    Vec2 m_orgScale{1};
};
using VornelScaleOnEnable = ZupScaleOnEnable;

/// The same pop by a fixed step a frame, so that it also runs while game time stands still.
class ZupScaleOnEnableIgnoreTimeScale : public Component {
public:
    float m_scaleAmp = 0.4f;
    float m_delayTimer = 0;
    /// Played as the pop begins; optional.
    Handle<CombineEffect> m_effect;

private:
    void OnCreate() override { m_orgScale = Owner().Scale(); }
    void OnEnable() override;
    void OnLateFrame() override;

    float m_timer = 0;
    Vec2 m_orgScale{1};
};

}  // namespace vidovaro
