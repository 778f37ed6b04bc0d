/*
 * Raises the alpha of a canvas group from 0 each time the component is enabled; the derived class
 * lowers it again once its own timer passes m_hideTimer.
 */
#include "framework/feedback/fade_in.h"

#include "engine/graphics/canvas_group.h"

namespace vidovaro {

void UIFadeIn::OnEnable() {
    if (!m_canvasGroup) m_canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    m_canvasGroup->alpha = 0;
}

void UIFadeIn::OnFrame() {
    m_canvasGroup->alpha = Clamp01(m_canvasGroup->alpha + FADE_IN_SPEED * Time::Delta());
}

void UIFadeInAndOut::OnEnable() {
    UIFadeIn::OnEnable();
    m_time = 0;
}

void UIFadeInAndOut::OnFrame() {
    constexpr float kUnseen = 0.001f;
    m_time += Time::Delta();
    if (m_time < m_hideTimer) return UIFadeIn::OnFrame();
    m_canvasGroup->alpha = Clamp01(m_canvasGroup->alpha - Time::Delta());
    // Deactivating the node ends the per-frame work, and activating it again runs OnEnable, which
    // restarts both the alpha and the timer.
    if (m_canvasGroup->alpha <= kUnseen) Owner().SetActive(false);
}

}  // namespace vidovaro
