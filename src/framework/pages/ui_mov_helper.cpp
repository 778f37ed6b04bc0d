#include "framework/pages/ui_mov_helper.h"

namespace vidovaro {

void ShowHideSlider::Step() {
    const float target = m_bHide ? 0 : 1;
    m_fTransitionFactor =
        SmoothDamp(m_fTransitionFactor, target, m_fVelocity, m_fSmoothDampTime, Time::Delta());
    Place();
}

void ShowHideSlider::JumpOut() {
    m_fTransitionFactor = 0;
    Place();
}

// Positions are kept relative to the anchors, so that a part on a screen edge follows a resized window.
void ShowHideSlider::RememberPositions() {
    if (std::exchange(m_bSetUp, true)) return;
    const Node* marker = Owner().FindChild("markerOut");
    m_vOrgPosition = Owner().Position();
    m_vOrgHidePosition = m_vOrgPosition + (marker ? marker->LocalPosition() : Vec2{0});
}

void ShowHideSlider::Place() {
    RememberPositions();
    Owner().SetPosition(Lerp(HidePosition(), m_vOrgPosition, m_fTransitionFactor));
}

}  // namespace vidovaro
