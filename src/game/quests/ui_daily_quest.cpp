#include "game/quests/ui_daily_quest.h"

#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/chips/chip_handler.h"
#include "game/slot/slot_machine.h"
#include "game/upgrade/ui_upgrade.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro {

namespace {

/// The restart for a video is offered while fewer quests than this are unfinished.
constexpr int kOpenQuestsForReset = 3;
constexpr float kChipDelay = 2;

}  // namespace

void UIDailyQuest::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIDailyQuest::OnEnable() {
    m_canvasGroup->interactable = true;
    m_shownTime.reset();
    ReportQuestPageOpened();
    Refresh();
}

void UIDailyQuest::OnFrame() {
    TavrosiUIPage::OnFrame();
    if (!IsEnabled()) return;
    if (MissionHandler::I().CheckResetTime()) Refresh();
    UpdateRemainingTime();
    if (IsCollecting() || m_movHelper->IsMovingOut() || !m_movHelper->Owner().IsActive()) Conceal();
}

void UIDailyQuest::OnButtonClicked(Button& button) {
    if (IsCollecting() || IsWaitingForVideo()) return;
    TavrosiUIPage::OnButtonClicked(button);
    QuestNode* node = button.Owner().GetInParents<QuestNode>();
    if (IsName(button, "ExitButton")) {
        Dismiss();
    } else if (NameContains(button, "GoDailyButton")) {
        if (node) GoTo(*node);
    } else if (NameContains(button, "CollectDailyButton")) {
        if (node) Collect({node});
    } else if (NameContains(button, "CollectAllButton")) {
        Collect(m_nodes);
    } else if (NameContains(button, "ResetNowAdButton")) {
        ResetForVideo();
    }
}

void UIDailyQuest::Refresh() {
    for (QuestNode* node : m_nodes) node->Refresh();
    m_videoAdButton->Owner().SetActive(MissionHandler::I().GetMissionRemainingCount() < kOpenQuestsForReset);
    m_collectAllButton->SetInteractable(MissionHandler::I().GetFinishedMissionNumber() > 0);
}

void UIDailyQuest::UpdateRemainingTime() {
    const SpanParts left(MissionHandler::I().GetRemainingTime());
    if (m_shownTime == left) return;
    m_shownTime = left;
    m_remainingText->SetText(
        Localised("MENU_DAILY_QUEST_REMAINING_TEXT", MissionHandler::I().GetTimeSpanText()));
}

void UIDailyQuest::FillTexts() {
    for (QuestNode* node : m_nodes) node->FillTexts();
    m_remainingText->SetText(
        Localised("MENU_DAILY_QUEST_REMAINING_TEXT", MissionHandler::I().RemainingTimeText()));
}

void UIDailyQuest::GoTo(const QuestNode& node) {
    Dismiss();
    if (node.m_type == Mission::Type::Upgrade) EnablePage<UIUpgrade>();
}

void UIDailyQuest::ResetForVideo() {
    if (!CanWatchVideo({m_videoAdButton})) return;
    // In the frame in which the video is counted, the rewards that wait are paid and all five quests start
    // over, so that the video takes no reward back and a kill cannot part the restart from the chips. The
    // page shows the new quests once the chips have landed.
    const auto onWatched = [this] { FlyChips(MissionHandler::I().CollectAllAndRestart()); };
    TavrosiGameManager::I->ShowVideoAds(
        TavrosiGameManager::VideoPlace::ResetDailyQuest,
        [this](bool success) {
            if (success) Refresh();
        },
        onWatched);
}

void UIDailyQuest::Collect(const QuestNodes& nodes) {
    int chips = 0;
    for (const QuestNode* node : nodes) {
        if (!node->CanCollect()) continue;
        chips += node->GetMission()->GetChipReward();
        node->GetMission()->Collect();
    }
    if (chips == 0) return;
    // Stored in the same frame as the chips become pending, so that neither happens without the other.
    MissionHandler::I().Save();
    FlyChips(chips);
}

void UIDailyQuest::FlyChips(int chips) {
    if (chips <= 0) return;
    SlotMachine::I->m_chipHandler->CollectChips(chips, kChipDelay, "quest");
    m_collecting = StartRoutine(WaitForChips());
}

Routine UIDailyQuest::WaitForChips() {
    m_canvasGroup->interactable = false;
    const auto landed = [] { return SlotMachine::I->m_chipHandler->IsDone(); };
    co_await NextFrame();
    co_await Until(landed);
    m_canvasGroup->interactable = true;
    Refresh();
}

}  // namespace vidovaro
