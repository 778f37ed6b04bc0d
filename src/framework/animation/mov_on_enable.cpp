/*
 * Smooths one factor from 0 towards 1, or back to 0, and places the node from it each frame.
 */
#include "framework/animation/mov_on_enable.h"

namespace vidovaro {
namespace {

constexpr float kDelayRate = 2.5f;
constexpr float kOutTarget = 0.001f;
constexpr float kOutOfSight = 0.01f;

}  // namespace

bool ZupMovOnEnable::IsMovingOut() const {
    return m_desiredFactor <= kOutTarget;
}

void ZupMovOnEnable::OnEnable() {
    if (!m_orgPos) m_orgPos = Owner().Position();
    // The timer starts below zero and the factor waits until it reaches 0: a delay of 1 at speed
    // factor 1 lasts 1 / 2.5 = 0.4 seconds.
    m_timer = -m_delayTimer;
    m_factor = 0;
    m_factorVel = 0;
    m_desiredFactor = 1;
    Place();
}

void ZupMovOnEnable::OnFrame() {
    if (m_timer >= 0)
        m_factor = SmoothDamp(m_factor, m_desiredFactor, m_factorVel, m_speedFactor, Time::Delta());
    Place();
    m_timer += Time::Delta() * m_speedFactor * kDelayRate;
    // Damping only creeps towards 0, so a factor of 0.01 already counts as out.
    if (IsMovingOut() && m_factor <= kOutOfSight) Owner().SetActive(false);
}

void ZupMovOnEnable::Place() {
    Owner().SetPosition(*m_orgPos + m_offset + m_offsetOut * (1 - m_factor));
}

void ZupUIMovOnEnable::Activate(Vec2 offset) {
    m_offset = offset;
    SetIn();
}

}  // namespace vidovaro
