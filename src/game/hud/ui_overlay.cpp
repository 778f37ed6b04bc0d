/*
 * Runs the page over the village by passing work to its child handlers: stars, shields, the bottom
 * bar, the banner and the name input. OnCreate publishes the page in the static handle, which the
 * free functions test because they may be asked before it exists. Each frame the page polls the
 * slot machine, the modal cover and the list of attacks, and sets its buttons to match, so nobody
 * has to notify it of those changes.
 */
#include "game/hud/ui_overlay.h"

#include <utility>

#include "engine/graphics/canvas_group.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/pages/all_ui_handler.h"
#include "game/attack/ui_attack_recording.h"
#include "game/hud/bottom_bar_handler.h"
#include "game/hud/fly_ins.h"
#include "game/hud/page_lists.h"
#include "game/player/game_user_data.h"
#include "game/quests/ui_daily_quest.h"
#include "game/slot/slot_machine.h"
#include "game/upgrade/ui_overview_map.h"
#include "game/village/building_handler.h"
#include "game/village/input_player_name.h"
#include "game/village/show_finished_building.h"
#include "game/village/show_result_ui.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace {

// A press while the slot machine is paused is dropped, not kept for later.
template <class Page>
void OpenUnlessPaused() {
    if (!IsSlotMachinePaused()) EnablePage<Page>();
}

}  // namespace

bool IsResultBannerShowing() {
    return UIOverlay::I && UIOverlay::I->m_showResultUI->IsShowing();
}

bool IsStarFlying() {
    return UIOverlay::I && UIOverlay::I->m_starCollectHandler->IsFlying();
}

void UIOverlay::OnCreate() {
    I = this;
    // The node's active state doubles as the flag that IsShowing reads, so the input has to start
    // inactive.
    m_changePlayerName->Owner().SetActive(false);
    TavrosiUIPage::OnCreate();
}

void UIOverlay::OnStart() {
    for (const PageType type : PageLists::HidingTheOverlay()) m_helper.AddMenu(type);
}

void UIOverlay::OnEnable() {
    m_bottomBar->Hide();
    m_showFinishedBuilding->Hide();
    UpdateHapticsMarker();
}

void UIOverlay::OnFrame() {
    TavrosiUIPage::OnFrame();
    // No slot machine counts as free; the null test has to come first.
    const bool isFree = !SlotMachine::I || !SlotMachine::I->HaveOverlayUI(true);
    m_buttonFadeCG->alpha = isFree ? 1 : 0;
    // Alpha alone would leave invisible buttons that still take presses, so all three settings
    // change together.
    m_buttonFadeCG->interactable = m_buttonFadeCG->blocksRaycasts = isFree;
    // The exchange runs only when isFree is true, so the flag is not used up early: the pages are
    // prepared once, in the first free frame.
    if (isFree && !std::exchange(m_pagesPrepared, true)) PreparePages<UIOverviewMap, UIDailyQuest>();
    for (CanvasGroup* part : m_inFrontParts) part->alpha = IsCoveredByModal() ? 0 : 1;
    UpdateAttackRecordButton();
}

bool UIOverlay::IsShowing() const {
    return m_showResultUI->IsShowing() || m_changePlayerName->Owner().IsActive();
}

void UIOverlay::ShowInputName() {
    m_changePlayerName->Owner().SetActive(true);
}

void UIOverlay::AddStar(Vec2 screenPoint) {
    m_starCollectHandler->AddStar(screenPoint);
}

void UIOverlay::AddShield(Vec2 screenPoint) {
    m_shieldCollectHandler->AddShield(screenPoint);
}

void UIOverlay::ShowBottomBar(const std::string& text, TavrosiUIPage* page) {
    m_bottomBar->ShowBar(text, page);
}

void UIOverlay::HideBottomBar() {
    m_bottomBar->SlideOut();
}

void UIOverlay::OnButtonClicked(Button& button) {
    // Returns before the base class sees the press, so no button of this page acts under the
    // banner.
    if (m_showResultUI->IsShowing()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "OkButton")) {
        m_bottomBar->Confirm();
    } else if (IsName(button, "NextBuildingButton")) {
        m_showFinishedBuilding->Hide();
    } else if (IsName(button, "HapticsButton")) {
        TavrosiGameUserData::SwitchVibrate();
        UpdateHapticsMarker();
    } else if (IsName(button, "AttackRecordingButton")) {
        OpenUnlessPaused<UIAttackRecording>();
    } else if (IsName(button, "MapOverviewButton")) {
        OpenUnlessPaused<UIOverviewMap>();
    } else if (IsName(button, "DailyQuestButton")) {
        OpenUnlessPaused<UIDailyQuest>();
    } else if (IsName(button, "InputOkButton")) {
        m_changePlayerName->OnEndEdit();
    } else if (IsName(button, "DailyRewardButton") && TavrosiPPCardHandler::IsPPEnabled()) {
        PageLists::OpenSignIn();
    }
}

void UIOverlay::UpdateAttackRecordButton() {
    // The node's active state tells whether the button is in, so SetIn is not called again on a
    // button that is already showing.
    const bool isShown = m_attackRecordButton->Owner().IsActive();
    if (BuildingHandler::Me().m_attackedList.empty()) {
        if (isShown) m_attackRecordButton->SetOut();
    } else if (!isShown) {
        m_attackRecordButton->SetIn();
    }
}

// The marker stands for "off", hence the negation. It is not polled, so whatever switches
// vibration while the page is open has to call this.
void UIOverlay::UpdateHapticsMarker() {
    m_hapticsOff->SetActive(!TavrosiGameUserData::IsVibrateOn());
}

}  // namespace vidovaro
