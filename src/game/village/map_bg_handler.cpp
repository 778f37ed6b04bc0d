/*
 * Keeps two village views, the player's and an opponent's, with m_currBuilding naming the one in
 * front, and counts down to timed attacks on the player. OnFrame polls the deadline, strikes once
 * nothing blocks it, and draws the next one. The deadline is held in memory as game time and in
 * the preferences as seconds left.
 */
#include "game/village/map_bg_handler.h"

#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/village/bomb_attack_handler.h"
#include "game/village/building_graphic.h"
#include "game/village/building_mov_helper.h"
#include "game/village/territory_name_bar.h"
#include "game/village/vidovaro_game_manager.h"
#include "game/village/village_rules.h"

namespace vidovaro {

void MapBGHandler::OnCreate() {
    m_meGraphic->SetUserIndex(BuildingHandler::kPlayerIndex);
    m_oppGraphic->SetUserIndex(0);
    m_meGraphic->m_nameBar->m_canvas = m_canvas;
    m_oppGraphic->m_nameBar->m_canvas = m_canvas;
    // Also gives m_currBuilding its first value, which IsAttackDue and GetCurrBuilding dereference
    // without a check.
    SwitchToMeBuilding(true);
    m_attackTime = GetAttackTime();
}

void MapBGHandler::SwitchToMeBuilding(bool reset) {
    BringToFront(*m_meGraphic, *m_oppGraphic, reset);
}

void MapBGHandler::SwitchToOppBuilding(int userIndex, bool reset) {
    m_oppGraphic->SetUserIndex(userIndex == -1 ? BuildingHandler::GetRandomOppIndex() : userIndex);
    BringToFront(*m_oppGraphic, *m_meGraphic, reset);
}

BuildingGraphic& MapBGHandler::VisitedOpponent() {
    if (m_currBuilding->IsPlayer()) SwitchToOppBuilding(-1, false);
    return *m_oppGraphic;
}

void MapBGHandler::BringToFront(BuildingGraphic& view, BuildingGraphic& other, bool reset) {
    view.m_movHelper->SetIn();
    if (reset) {
        other.m_movHelper->Owner().SetActive(false);
    } else {
        other.m_movHelper->SetOut();
    }
    m_currBuilding = view;
}

void MapBGHandler::UpdateImage() {
    m_meGraphic->UpdateImage();
}

void MapBGHandler::CharacterFun() {
    m_meGraphic->CharacterFun();
}

void MapBGHandler::Upgrade() {
    m_meGraphic->Upgrade();
}

void MapBGHandler::UpdatePlayerName() {
    m_meGraphic->m_nameBar->UpdateName();
}

double MapBGHandler::GetAttackTime() {
    // Has to be read before SetAttackTime below writes the key. A missing key yields -1 and marks
    // a first run, while a stored value is at least 0.
    m_isFistTime = Prefs::GetFloat(ATTACK_TIME, -1) <= -1;
    const double time = Time::Elapsed() + Rng().Int(60, 90);
    SetAttackTime(time);
    return time;
}

void MapBGHandler::SetAttackTime(double time) {
    // An overdue attack is stored as 0: a negative value would read as never written.
    Prefs::SetFloat(ATTACK_TIME, static_cast<float>(std::max(0.0, time - Time::Elapsed())));
}

void MapBGHandler::OnFrame() {
    if (!IsAttackDue()) return;
    // A player with too few coins is spared, yet the timer is redrawn all the same, so the next
    // chance comes 90 to 150 seconds later.
    if (BuildingHandler::Me().Coins > VillageRules::kCoinsNotWorthTaking) AttackPlayer();
    m_attackTime = Time::Elapsed() + Rng().Float(90, 150);
    SetAttackTime(m_attackTime);
}

bool MapBGHandler::IsAttackDue() const {
    // The deadline does not move while this is false, so an attack that falls due during a visit
    // or a tutorial strikes on the first frame that is free again.
    if (Time::Elapsed() < m_attackTime || !m_currBuilding->IsPlayer() || !VidovaroGameManager::I)
        return false;
    return !(SlotMachine::I && SlotMachine::I->HaveOverlayUI(false)) && !IsTutorialShowing();
}

void MapBGHandler::AttackPlayer() {
    using Kind = VillageRules::TimedAttack::Kind;
    // Reads and clears the flag in one step, so it forces a bomb for one attack at most; later
    // ones may be raids.
    const bool isFirstEver = std::exchange(m_isFistTime, false);
    const auto attack = VillageRules::DrawTimedAttack(BuildingHandler::Me().Coins, isFirstEver, Rng());
    if (attack.kind == Kind::Raid) {
        m_meGraphic->OppRaid(attack.coins);
    } else {
        m_bombAttackHandler->AttackBuilding(*m_meGraphic, attack.kind == Kind::DoubleBomb);
    }
}

MapBGHandler* FindVillageMap() {
    return VidovaroGameManager::I ? VidovaroGameManager::I->m_mapBGHandler.Get() : nullptr;
}

}  // namespace vidovaro
