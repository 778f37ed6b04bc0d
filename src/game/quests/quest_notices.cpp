/*
 * Polls the quest record each frame and turns what it finds into a passing announcement and a
 * badge.
 */
#include "game/quests/quest_notices.h"

#include "engine/text/text.h"
#include "framework/animation/mov_on_enable.h"
#include "game/quests/mission_handler.h"

namespace vidovaro {

namespace {

constexpr float kAnnouncementSeconds = 3;

}  // namespace

void MissionCompleteBar::OnFrame() {
    // An inactive panel means the last announcement is over, so finishes queue up instead of
    // replacing each other.
    if (!m_movHelper->Owner().IsActive()) return AnnounceNext();
    m_timer += Time::Delta();
    if (m_timer >= kAnnouncementSeconds) m_movHelper->SetOut();
}

void MissionCompleteBar::AnnounceNext() {
    Mission* mission = MissionHandler::I().GetFirstFinishMission();
    if (!mission) return;
    mission->m_isNew = false;
    m_timer = 0;
    m_questText->SetText(mission->GetText());
    m_movHelper->SetIn();
}

void DailyQuestNumber::OnFrame() {
    const int number = MissionHandler::I().GetFinishedMissionNumber();
    // Empty at first, so even a count of 0 gets through once and hides the badge.
    if (m_number == number) return;
    m_number = number;
    m_numberText->SetText(std::to_string(number));
    m_holder->SetActive(number > 0);
}

}  // namespace vidovaro
