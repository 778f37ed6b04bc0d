/*
 * Small motions advanced by frame time. Most of them write rotation, scale or colour straight to a
 * node or image, while the shake only returns a scale factor for its caller to apply.
 */
#include "framework/animation/idle_motions.h"

#include "engine/graphics/image.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {

void PPBarBehaviour::OnEnable() {
    m_timer = 0;
    Owner().SetRotation(0);
}

void PPBarBehaviour::OnFrame() {
    constexpr float kWiggleSeconds = 2;
    constexpr float kPeriod = 5;
    constexpr float kHalfSwings = 5.5f;
    constexpr float kSettleRate = 180;
    constexpr float kSettleShare = 0.15f;

    // The factor speeds up the wiggle and the pause alike: at 2, the wiggle lasts 1 second and the
    // cycle 2.5.
    m_timer += Time::Delta() * m_speedFactor;
    if (m_timer > 0) {
        const float t = std::min(m_timer / kWiggleSeconds, 1.0f);
        // The factor (1 - t) damps the swing and brings it to 0 at t = 1, where the sine itself is
        // -1. Halfway, the angle is about 0.71 * 0.5 = 0.35 of m_angle.
        Owner().SetRotation(std::sin(kHalfSwings * kPi * t) * (1 - t) * m_angle);
    } else {
        const float angle = Owner().Rotation();
        const float step = TavrosiMathHelper::StepToDesiredValue(angle, 0, kSettleRate * Time::Delta());
        Owner().SetRotation(angle + step * kSettleShare);
    }
    if (m_timer >= kPeriod) m_timer = 0;
}

void RedeemWaitting::OnFrame() {
    constexpr float kDegreesPerSecond = -90;
    Owner().SetRotation(std::fmod(Owner().Rotation() + kDegreesPerSecond * Time::Delta(), 360.0f));
}

void TaskBehaviour::OnFrame() {
    constexpr float kEaseRate = 2;
    Owner().SetScale(Lerp(Owner().Scale(), Vec2{1}, kEaseRate * Time::Delta()));
}

void GlowEffect::OnCreate() {
    if (!m_image) m_image = Owner().Get<Image>();
    m_orgScale = Owner().Scale();
    m_glowCol = m_image->color;
}

void GlowEffect::OnFrame() {
    constexpr double kTurnSeconds = 8;
    // One wrap spans a full turn and four whole breaths of 2 seconds, so neither jumps when the
    // time starts over.
    const auto time = static_cast<float>(std::fmod(Time::Elapsed(), kTurnSeconds));
    const float breath = std::sin(kPi * time);
    m_image->color = m_glowCol.WithAlpha(0.8f + 0.2f * breath);

    Node& glow = m_image->Owner();
    // Taking off the parent's rotation keeps the glow turning evenly in the world while its parent
    // tilts.
    const float inherited = glow.Parent() ? glow.Parent()->WorldRotation() : 0;
    glow.SetRotation(static_cast<float>(-360 / kTurnSeconds) * time - inherited);
    glow.SetScale(m_orgScale * (0.9f + 0.1f * breath));
}

void ZupShake::Shake(float lvl) {
    constexpr float kStartMagnitude = 0.5f;
    m_lvlFactor = lvl;
    m_timer = 0;
    m_magnitube = kStartMagnitude;
}

Vec2 ZupShake::OnUpdate() {
    constexpr float kLossPerSecond = 0.5f;
    constexpr float kPeriod = 0.6f;
    constexpr float kDepth = 0.4f;

    // A shake lasts about a second, as 0.5 is lost at 0.5 per second; afterwards the scale is
    // neutral.
    if (m_magnitube <= 0) return Vec2{1};
    m_timer += Time::Delta();
    m_magnitube -= kLossPerSecond * Time::Delta();
    const float wave = std::sin(2 * kPi * m_timer / kPeriod);
    // Squaring the wave gives two peaks per period, one every 0.3 seconds, both wide and flat for
    // a positive level. At level 1 the squash stays below 0.4 * 0.5 = 0.2.
    const float squash = kDepth * m_magnitube * m_lvlFactor * wave * wave;
    return {1 + squash, 1 - squash};
}

}  // namespace vidovaro
