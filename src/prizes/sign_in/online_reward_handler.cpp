/*
 * Counts down to each online reward and swaps the timer for a claim button when it is due. SetUp
 * starts a wait, OnFrame shows it, and ClaimReward starts the next wait before it opens the popup.
 */
#include "prizes/sign_in/online_reward_handler.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/reward_events.h"
#include "prizes/sign_in/reward_nodes.h"

namespace vidovaro {

void PPOnlineRewardHandler::SetUp(int rewardIndex) {
    m_rewardIndex = rewardIndex;
    m_timeSinceCount = Time::Elapsed();
    // After the last reward the timer stays at "--:--", because OnFrame returns at once.
    m_isDone = rewardIndex >= kRewardsPerRun;
    // Forces the first frame to write the text, even if the seconds match the last ones shown.
    m_shownSeconds.reset();
    m_timerText->SetText("--:--");
    ShowReady(false);
    UpdateNodes();
}

void PPOnlineRewardHandler::UpdateNodes() {
    for (int id = 0; AMOnlineRewardNode * node : m_amOnlineNodes) {
        node->m_id = id++;
        node->SetIndex(m_rewardIndex);
    }
}

bool PPOnlineRewardHandler::HaveReward() const {
    return m_rewardIndex < kRewardsPerRun && SecondsLeft() <= 0;
}

void PPOnlineRewardHandler::ClaimReward() {
    if (!HaveReward()) return;
    // Moves on first, so a second click finds no reward. The new wait starts at the claim: time
    // spent with a reward ready does not count toward the next.
    SetUp(m_rewardIndex + 1);
    UIPPAdd::ShowPPUI(TavrosiPPCardHandler::_Amber, TavrosiPPCardHandler::OnlineAM, false);
}

void PPOnlineRewardHandler::OnFrame() {
    if (m_isDone) return;
    // Rounded before it is split, so that the seconds never read 60.
    const int seconds = Saturate(std::nearbyint(std::max(SecondsLeft(), 0.0)));
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        m_timerText->SetText(Format(TIME_FORMAT, seconds / 60, seconds % 60));
    m_isDone = HaveReward();
    if (m_isDone) ShowReady(true);
}

double PPOnlineRewardHandler::SecondsLeft() const {
    return m_timeSinceCount + TIME_IN_SECOND - Time::Elapsed();
}

void PPOnlineRewardHandler::ShowReady(bool ready) {
    m_claimButton->SetActive(ready);
    m_countButton->SetActive(!ready);
}

}  // namespace vidovaro
