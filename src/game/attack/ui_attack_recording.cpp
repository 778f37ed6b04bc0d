/*
 * Lists those who attacked the player and starts the revenge. Enabling the page matches the rows
 * to the attacker list and refills them; a row's button leads to TakeRevenge, which checks the
 * coins, switches to the attack and leaves the price there as a deposit.
 */
#include "game/attack/ui_attack_recording.h"

#include "engine/ui/button.h"
#include "framework/feedback/buy_button_behavior.h"
#include "framework/pages/all_ui_handler.h"
#include "game/attack/attack_recording_node.h"
#include "game/attack/ui_attack.h"
#include "game/hud/ui_overlay.h"
#include "game/village/vidovaro_game_manager.h"
#include "game/village/village_rules.h"

namespace vidovaro {

void UIAttackRecording::OnEnable() {
    const std::vector<int>& attackers = BuildingHandler::Me().m_attackedList;
    SetRowCount(attackers.size());
    for (std::size_t i = 0; i < attackers.size(); ++i) m_list[i]->SetUser(attackers[i]);
}

void UIAttackRecording::SetRowCount(std::size_t count) {
    // Rows can go from the front because OnEnable refills those that remain: with five rows and
    // three attackers, two are destroyed and three rewritten.
    while (m_list.size() > count) {
        m_list.front()->Owner().Destroy();
        m_list.erase(m_list.begin());
    }
    while (m_list.size() < count) {
        m_list.emplace_back(Instantiate(m_nodeTemplate, *m_listHolder).Get<AttackRecordingNode>());
        AddButton(*m_list.back()->m_button);
    }
}

void UIAttackRecording::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton")) Dismiss();
    // The rows' buttons share a name, so the row is found from the button's place in the tree; a
    // button outside the rows gives null.
    const auto* row = button.Owner().GetInParents<AttackRecordingNode>();
    if (row && IsName(button, "AttackBackButton")) TakeRevenge(*row);
}

void UIAttackRecording::TakeRevenge(const AttackRecordingNode& row) {
    // Too few coins only sets off the coin display, and the page stays open.
    if (BuildingHandler::Me().Coins < VillageRules::kRevengePrice) {
        if (UIOverlay::I && UIOverlay::I->m_coinBehavior) UIOverlay::I->m_coinBehavior->StartBehaviour();
        return;
    }
    Dismiss();
    auto* attackPage = FindPage<UIAttack>();
    if (!attackPage || !VidovaroGameManager::I) return;
    VidovaroGameManager::I->GotoAttack(row.GetUserIndex());
    // The price is taken last, so the early returns above cost the player nothing.
    attackPage->TakeDeposit(VillageRules::kRevengePrice);
}

}  // namespace vidovaro
