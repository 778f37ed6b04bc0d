/*
 * Runs a quest page from click to payout. The button of a finished quest shows a video, whose
 * callback pays and restarts the quest, and the rows are refreshed once the reward has landed.
 * m_payout holds that last wait; while it runs, or a video is awaited, clicks are dropped, the
 * exit button's included.
 */
#include "game/dormant/ui_task.h"

#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

void UITask::OnEnable() {
    ReportQuestPageOpened();
    Refresh();
}

void UITask::OnButtonClicked(Button& button) {
    if (IsRoutineRunning(m_payout) || IsWaitingForVideo()) return;
    TavrosiUIPage::OnButtonClicked(button);
    const QuestNode* node = button.Owner().GetInParents<QuestNode>();
    if (IsName(button, "ExitButton")) {
        if (TavrosiAllUIHandler::I->IsCurrMenu(typeid(UITask))) return TavrosiAllUIHandler::I->PopMenu();
        Enable(false);
    } else if (NameContains(button, "GetButton") && node && node->CanCollect() && CanWatchVideo(button)) {
        // Paid in the frame in which the video is counted, so that a kill cannot part the two.
        const auto ignoreAnswer = [](bool /*success*/) {};
        TavrosiGameManager::I->ShowVideoAds(TavrosiGameManager::VideoPlace::Mission, ignoreAnswer,
                                            [page = Handle(this), node] {
                                                // The page may be gone by the time the video is
                                                // counted, so its handle is checked before the node
                                                // is touched.
                                                if (page) page->Pay(*node);
                                            });
    }
}

void UITask::Refresh() {
    for (QuestNode* node : m_nodes) node->Refresh();
}

void UITask::Pay(const QuestNode& node) {
    Mission& mission = *node.GetMission();
    const Vec2 from = node.Owner().WorldPosition();
    if (TavrosiPPCardHandler::IsPPEnabled()) {
        m_givePPHandler->CollectPP(from, "Pearl", "FreePP", static_cast<float>(mission.GetChipReward()));
    } else {
        m_giveCoinHandler->CollectCoins(from, mission.GetChipReward());
    }
    // The payout is booked already, so the quest restarts in the same frame and only its row waits.
    mission.Restart();
    // Saved after the restart, so that the record holds the restarted quest.
    MissionHandler::I().Save();
    m_payout = StartRoutine(RefreshOnceLanded());
}

Routine UITask::RefreshOnceLanded() {
    // Whichever currency was paid, both handlers must be done.
    const auto landed = [this] { return m_givePPHandler->IsDone() && m_giveCoinHandler->IsDone(); };
    co_await Until(landed);
    co_await Seconds(0.25f);
    Refresh();
}

}  // namespace vidovaro
