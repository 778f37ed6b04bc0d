/*
 * Moves a counter's number and its holder by the time that has passed.
 */
#include "game/hud/counter_motion.h"

#include "engine/core/time.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {

namespace {

constexpr double kFallSpeedUp = 1.25;
constexpr float kHopHeight = 12.5f;
constexpr float kHopsPerSecond = 5;

}  // namespace

bool RollingNumber::Follow(int target, float deltaTime) {
    if (target != m_target) {
        m_target = target;
        // Set once for each new target, so the pace stays even: 100 to 400 in 1.5 seconds runs at
        // 200 a second, the way back at 250.
        m_speed = std::abs(m_target - m_shown) / m_seconds * (m_target < m_shown ? kFallSpeedUp : 1);
    }
    const int before = Shown();
    const double reach = m_speed * deltaTime;
    m_shown = std::clamp(m_target, m_shown - reach, m_shown + reach);
    return Shown() != before;
}

void CounterHop::Move(Node* holder) {
    if (!holder || m_timer >= 1) return;
    // Kept from the first call, so that a restart in mid-hop does not take a lifted height for the
    // resting one.
    if (!m_restY) m_restY = holder->Position().y;
    m_timer += kHopsPerSecond * Time::Delta();
    const float lift = m_timer < 1 ? std::sin(TavrosiMathHelper::SmoothStep(m_timer) * kPi) : 0;
    holder->SetY(*m_restY + lift * kHopHeight);
}

}  // namespace vidovaro
