#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A part of a page that slides in and out with it. It hides at the offset of its child "markerOut".
class UIMovHelper : public Component {
public:
    float m_fSmoothDampTime = 0.25f;

    /// One frame of the slide; the page calls it.
    void OnUpdate();
    void Show(bool show) { m_bHide = !show; }
    bool IsShowing() const { return !m_bHide; }
    /// Jumps to the hidden position.
    void ResetMe();

    /// Scales the hidden position per axis.
    Vec2 Dir() const { return m_dir; }
    void SetDir(Vec2 dir) { m_dir = dir; }
    Vec2 GetOrgHidePosition() const { return m_vOrgHidePosition * m_dir; }

protected:
    void OnCreate() override { RememberPositions(); }

private:
    void RememberPositions();
    void Place();

    bool m_bHide = false;
    float m_fTransitionFactor = 0;
    float m_fVelocity = 0;
    Vec2 m_vOrgPosition{0};
    Vec2 m_vOrgHidePosition{0};
    Vec2 m_dir{1};
    bool m_bSetUp = false;
};

}  // namespace vidovaro
