/*
 * Runs an attack as one routine: the streak grows downward, the bomb strikes near the bottom, the
 * streak withdraws, and the cash popup may follow. The player's loot is promised in the ledger at
 * the start and settled on landing, when the village's own BombAttack hands out the coins. The
 * streak stays active until the popup is over, which is what IsFinished reads.
 */
#include "game/village/bomb_attack_handler.h"

#include "framework/sound/sound_manager.h"
#include "game/village/building_graphic.h"
#include "game/village/cash_offer.h"
#include "game/village/village_rules.h"

namespace vidovaro {

namespace {

/// How far through its fall the bomb strikes.
constexpr float kImpact = 0.95f;

// The fifth power makes the fall start slowly and end fast: halfway through the time, the streak
// has only about 3% of its length.
float Accelerating(float t) {
    return std::pow(Clamp01(t), 5.0f);
}

}  // namespace

void BombAttackHandler::AttackBuilding(BuildingGraphic& target, bool isDouble) {
    StopAllRoutines();
    PendingRewards& ledger = PendingRewards::I();
    // A bomb stopped by the line above never reaches Land, so the loot it had promised is paid
    // here, before the id is overwritten.
    ledger.Pay(m_loot);
    if (!target.IsPlayer())
        m_loot =
            ledger.Promise(RewardKind::kCoins, VillageRules::BombLoot(target.GetData(), isDouble), "attack");

    SetLength(0);
    m_bomb->SetActive(true);
    m_bombLine->SetActive(true);
    StartRoutine(Drop(target, isDouble));
}

Routine BombAttackHandler::Drop(Handle<BuildingGraphic> target, bool isDouble) {
    co_await Seconds(0.1f);
    target->CharacterScare();
    TavrosiSoundManager::Play("bomb_fall");
    co_await Seconds(0.15f);

    for (float t = 0; t <= 1;) {
        SetLength(Accelerating(t));
        t += 2 * Time::Delta();
        // The step is added before this test, so the pass that ends the loop has t above 1 and
        // still lands the bomb, however long the frame was. The active check keeps it to one
        // landing.
        if (t >= kImpact && m_bomb->IsActive()) Land(*target, isDouble);
        co_await NextFrame();
    }
    SetLength(1);
    co_await Seconds(0.5f);

    for (float t = 0; t <= 1; t += 2 * Time::Delta()) {
        SetLength(1 - Accelerating(t));
        co_await NextFrame();
    }
    SetLength(0);
    co_await CashOffer::Present(CashOffer::Occasion::Upgrade, 0.5f);
    m_bombLine->SetActive(false);
}

void BombAttackHandler::Land(BuildingGraphic& target, bool isDouble) {
    m_bomb->SetActive(false);
    // The promise ends in the same frame in which BombAttack gives the coins, so the loot is
    // neither lost nor paid twice.
    PendingRewards::I().Settle(m_loot);
    target.BombAttack(isDouble);
}

void BombAttackHandler::SetLength(float share) {
    // The top edge stays put and the lower one descends: a share of 0.25 spans the parent from
    // 0.75 up to 1.
    m_bombLine->SetAnchors({0.5f, 1 - share}, {0.5f, 1});
}

}  // namespace vidovaro
