/*
 * Draws the steps of the sign-in and online reward tracks. A node compares its m_id with the
 * current step, so m_id has to be set before SetDay or SetIndex.
 */
#include "prizes/sign_in/reward_nodes.h"

#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/player/game_user_data.h"
#include "prizes/sign_in/online_reward_handler.h"

namespace vidovaro {
namespace {

constexpr float kDimAlpha = 0.5f;

}  // namespace

int NextSignInDay() {
    // Once kSignInDays days are claimed the remainder is 0, the first node again.
    return TavrosiGameUserData::GetConsecutiveDays() % TavrosiGameUserData::kSignInDays;
}

bool TrackNode::ShowProgress(int current, Text& label) {
    const bool isCurrent = m_id == current;
    m_canvasGroup->alpha = isCurrent ? 1 : kDimAlpha;
    m_canvasGroup->interactable = isCurrent;
    // With current at 2, nodes 0 and 1 are ticked, 2 is lit and later ones show their label. A
    // current beyond the last node ticks them all and lights none.
    m_tickIcon->SetActive(m_id < current);
    label.Owner().SetActive(m_id >= current);
    return isCurrent;
}

bool PPDailyRewardNode::SetDay(int day) {
    m_dayText->SetText(std::to_string(m_id + 1));
    m_numberText->SetText("");
    return ShowProgress(day, *m_numberText);
}

bool AMOnlineRewardNode::SetIndex(int index) {
    m_timerText->SetText(
        Localised("MENU_ONLINE_MINUTES_FORMAT", (m_id + 1) * PPOnlineRewardHandler::TIME_IN_MINS));
    return ShowProgress(index, *m_timerText);
}

}  // namespace vidovaro
