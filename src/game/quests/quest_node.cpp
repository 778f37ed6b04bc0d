/*
 * Draws one quest's row from the live record and keeps no copy, so the page has to call Refresh
 * after a quest changes.
 */
#include "game/quests/quest_node.h"

#include "engine/core/format.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

void QuestNode::Refresh() {
    const Mission* mission = GetMission();
    if (!mission) return;
    FillTexts();
    m_meter->fillAmount = mission->GetRemainingPercentage();
    // A collected quest keeps its count and still reads as finished, so neither the progress nor
    // the collect part shows, just the locked one.
    m_progressHolder->SetActive(!mission->IsFinished());
    m_finishHolder->SetActive(mission->CanCollect());
    m_lockedHolder->SetActive(mission->m_isCollected);
    m_canvasGroup->interactable = !mission->m_isCollected;
}

void QuestNode::FillTexts() {
    const Mission* mission = GetMission();
    if (!mission) return;
    m_missionText->SetText(mission->GetText());
    m_numberText->SetText(mission->GetRemainingText());
    m_chipRewardText->SetText(Format("x{0}", mission->GetChipReward()));
}

void ReportQuestPageOpened() {
    if (TavrosiPPCardHandler::IsPPEnabled()) TavrosiPPCardHandler::GetValueWithEvent("Pearl", "TaskPP");
}

}  // namespace vidovaro
