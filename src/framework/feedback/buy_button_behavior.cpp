/*
 * Swings a node from side to side by a shrinking angle, then disables itself until StartBehaviour
 * sets the timer back to 0.
 */
#include "framework/feedback/buy_button_behavior.h"

#include "framework/haptics/haptics.h"

namespace vidovaro {

void BuyButtonBehavior::StartBehaviour() {
    if (!Owner().IsActiveInScene()) return;
    SetEnabled(true);
    m_timer = 0;
    Haptics::Failure();
}

void BuyButtonBehavior::OnFrame() {
    constexpr float kAngle = 17.5f;
    constexpr float kHalfSwings = 9;
    // Capping t at 1 makes the factor (1 - t) exactly 0 on the last frame, so the node ends
    // upright however late that frame comes.
    const float t = std::min(m_timer, 1.0f);
    Owner().SetRotation((1 - t) * kAngle * std::sin(kHalfSwings * kPi * t));
    m_timer += Time::Delta();
    if (t >= 1) SetEnabled(false);
}

}  // namespace vidovaro
