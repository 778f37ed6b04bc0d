/*
 * Animates three small effects: a flash, a halo and a widening mark. The flash and the mark start
 * over when their node is enabled, while the halo follows the running clock.
 */
#include "prizes/lottery/ticket_effects.h"

#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {

void ItemGlow::OnFrame() {
    constexpr float kSeconds = 0.5f;
    ShowAt(m_timer + Time::Delta() / kSeconds);
    if (m_timer >= 1) Hide();
}

void ItemGlow::ShowAt(float timer) {
    constexpr float kFadeFrom = 0.45f;
    constexpr float kFadeRate = 2;
    m_timer = Clamp01(timer);
    // Full until the squared timer passes 0.45, at about two thirds of the time, and gone at 0.95,
    // just before the node hides. At timer 0.8 alpha is 0.62.
    Owner().Get<Image>()->color.a = Clamp01(1 - kFadeRate * (m_timer * m_timer - kFadeFrom));
}

void TavrosiLottGlowEffect::OnCreate() {
    if (!m_image) m_image = Owner().Get<Image>();
    m_restingAlpha = m_image->color.a;
}

void TavrosiLottGlowEffect::OnFrame() {
    constexpr float kTurnSeconds = 8;
    constexpr float kPulseRate = 1.5f * kPi;
    constexpr float kPulseDepth = 0.2f;
    // Eight seconds hold one whole turn and six whole pulses, so wrapping causes no jump.
    const auto time = static_cast<float>(std::fmod(Time::Elapsed(), kTurnSeconds));
    m_image->color.a = m_restingAlpha * (1 - kPulseDepth + kPulseDepth * std::sin(time * kPulseRate));
    m_image->Owner().SetRotation(-360 * time / kTurnSeconds);
}

void TavrosiLottNoMatchAnim::OnEnable() {
    StopAllRoutines();
    StartRoutine(Widen());
}

Routine TavrosiLottNoMatchAnim::Widen() {
    const float speed = CosmeticRng().Float(1.5f, 1.85f);
    for (float t = 0; t <= 1; t += Time::Delta() * speed) {
        Owner().SetScale({TavrosiMathHelper::SmoothStep(t) * m_orgScale.x, m_orgScale.y});
        co_await NextFrame();
    }
    // The loop's last step falls short of full width.
    Owner().SetScale(m_orgScale);
}

}  // namespace vidovaro
