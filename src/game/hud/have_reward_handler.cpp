/*
 * Switches a button's highlight and behavior with an answer asked each frame, and touches them
 * only when it changes.
 */
#include "game/hud/have_reward_handler.h"

#include "framework/animation/idle_motions.h"

namespace vidovaro {

void HaveRewardHandler::OnFrame() {
    const bool waiting = m_haveReward && m_haveReward();
    if (m_status == waiting) return;
    m_status = waiting;
    m_highLightHolder->SetActive(waiting);
    m_buttonBehavior->SetEnabled(waiting);
}

}  // namespace vidovaro
