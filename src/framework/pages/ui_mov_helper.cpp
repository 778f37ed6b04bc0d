#include "framework/pages/ui_mov_helper.h"

namespace vidovaro {

void UIMovHelper::OnUpdate() {
    const float target = m_bHide ? 0 : 1;
    m_fTransitionFactor =
        SmoothDamp(m_fTransitionFactor, target, m_fVelocity, m_fSmoothDampTime, Time::Delta());
    Place();
}

void UIMovHelper::ResetMe() {
    m_fTransitionFactor = 0;
    Place();
}

// Positions are kept relative to the anchors, so that a part on a screen edge follows a resized window.
void UIMovHelper::RememberPositions() {
    if (std::exchange(m_bSetUp, true)) return;
    const Node* marker = Owner().FindChild("markerOut");
    m_vOrgPosition = Owner().Position();
    m_vOrgHidePosition = m_vOrgPosition + (marker ? marker->LocalPosition() : Vec2{0});
}

void UIMovHelper::Place() {
    RememberPositions();
    Owner().SetPosition(Lerp(GetOrgHidePosition(), m_vOrgPosition, m_fTransitionFactor));
}

}  // namespace vidovaro
