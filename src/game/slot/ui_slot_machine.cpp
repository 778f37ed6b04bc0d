/*
 * Runs the slot page: gives the spin button its machine, fades against the pages that cover it and
 * opens other pages on a click. The machine's handle must be set before the page is enabled, since
 * each method here relies on it.
 */
#include "game/slot/ui_slot_machine.h"

#include "engine/graphics/canvas_group.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/page_lists.h"
#include "game/slot/slot_machine.h"
#include "game/slot/spin_button_handler.h"
#include "game/tutorial/tut_page.h"
#include "game/upgrade/ui_overview_map.h"
#include "game/upgrade/ui_upgrade.h"

namespace vidovaro {

void UISlotMachine::OnEnable() {
    m_spinButtonHandler->m_slotMachine = m_slotMachine;
}

void UISlotMachine::OnFrame() {
    TavrosiUIPage::OnFrame();
    // The lower value wins: fully shown itself, this page drops to 0.3 while another has faded in
    // to 0.7.
    if (IsEnabled())
        m_canvasGroup->alpha = std::min(TransitionFactor(), 1 - m_slotMachine->GetMaxTransitionFactor());
}

bool UISlotMachine::RefusesPress(const Button& button) const {
    return m_slotMachine->HaveOverlayUI(false) || !CanPassTutorialGate(button) ||
           (IsName(button, "SpinButton") && IsTutorialShowing());
}

void UISlotMachine::OnButtonClicked(Button& button) {
    // The const query comes first, so a refused press never reaches PassesTutorialGate.
    if (RefusesPress(button) || !PassesTutorialGate(button)) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "UpgradeButton")) {
        EnablePage<UIUpgrade>();
    } else if (IsName(button, "DailyRewardButton")) {
        PageLists::OpenSignIn();
    } else if (IsName(button, "MapOverviewButton") && !m_slotMachine->IsPaused()) {
        EnablePage<UIOverviewMap>();
    }
}

}  // namespace vidovaro
