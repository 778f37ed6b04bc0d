#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Slides between its rest position and a hidden one, at the offset of its child "markerOut".
class ShowHideSlider : public Component {
public:
    float m_fSmoothDampTime = 0.25f;

    void Show(bool show) { m_bHide = !show; }
    bool IsShowing() const { return !m_bHide; }

protected:
    void OnCreate() override { RememberPositions(); }

    /// One frame of the slide.
    void Step();
    /// Jumps to the hidden position.
    void JumpOut();
    /// Where it hides.
    virtual Vec2 HidePosition() const { return m_vOrgHidePosition; }

private:
    void RememberPositions();
    void Place();

    bool m_bHide = false;
    float m_fTransitionFactor = 0;
    float m_fVelocity = 0;
    Vec2 m_vOrgPosition{0};
    Vec2 m_vOrgHidePosition{0};
    bool m_bSetUp = false;
};

/// A part of a page that slides in and out with it; the page moves it.
class UIMovHelper final : public ShowHideSlider {
public:
    /// One frame of the slide; the page calls it.
    void OnUpdate() { Step(); }
    /// Jumps to the hidden position.
    void ResetMe() { JumpOut(); }

    /// Scales the hidden position per axis.
    Vec2 Dir() const { return m_dir; }
    void SetDir(Vec2 dir) { m_dir = dir; }
    Vec2 GetOrgHidePosition() const { return HidePosition(); }

private:
    Vec2 HidePosition() const override { return ShowHideSlider::HidePosition() * m_dir; }

    Vec2 m_dir{1};
};

}  // namespace vidovaro
