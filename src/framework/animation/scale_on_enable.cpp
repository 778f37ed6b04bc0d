/*
 * Drives a node's scale from a timer that starts at minus the delay, once on game time and once on
 * a fixed step.
 */
#include "framework/animation/scale_on_enable.h"

#include "framework/effects/combine_effect.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {

using TavrosiMathHelper::ScaleHandler2;

void ZupScaleOnEnable::OnEnable() {
    // A negative delay would otherwise start the pop partway through.
    m_timer = -std::max(m_delayTimer, 0.0f);
    Owner().SetScale(0);
}

void ZupScaleOnEnable::OnFrame() {
    Owner().SetScale(m_orgScale * ScaleHandler2(true, m_timer, m_scaleAmp) * m_factor);
    m_timer += Time::Delta();
}

void ZupScaleOnEnableIgnoreTimeScale::OnEnable() {
    m_timer = -m_delayTimer;
    Owner().SetScale(0);
}

void ZupScaleOnEnableIgnoreTimeScale::OnLateFrame() {
    Owner().SetScale(m_orgScale * ScaleHandler2(true, m_timer, m_scaleAmp));
    // True on the last waiting frame, so the effect plays once per enabling, even with a delay of
    // 0.
    const bool wasWaiting = m_timer <= 0;
    m_timer += Time::kFixedDelta;
    if (wasWaiting && m_timer > 0 && m_effect) m_effect->Play();
}

}  // namespace vidovaro
