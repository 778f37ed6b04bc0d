/*
 * Plays what happens to a village and applies it to the village's record. BombAttack does what all
 * hits share, then follows either the shield path or the loot path, and the picture is refreshed
 * last so that it shows the changed record. When the player's village is the target, an opponent
 * drawn at random is named as the culprit on the name bar. Upgrade only shows a step and leaves
 * the record as it is.
 */
#include "game/village/building_graphic.h"

#include "engine/graphics/image.h"
#include "framework/effects/combine_effect.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/sound/sound_manager.h"
#include "game/hud/coin_formats.h"
#include "game/village/building_mov_helper.h"
#include "game/village/map_bg_handler.h"
#include "game/village/territory_name_bar.h"
#include "game/village/village_rules.h"

namespace vidovaro {

namespace {

using BuildingHandler::SaveData;

/// Picks the opponent behind an attack on the player, and readies that village's view.
const SaveData& PickCulprit() {
    // Each call draws anew, so a caller that both stores and names the attacker has to keep the
    // one reference it got.
    const int index = BuildingHandler::GetRandomOppIndex();
    if (MapBGHandler* map = FindVillageMap()) map->m_oppGraphic->SetUserIndex(index);
    return BuildingHandler::Get(index);
}

}  // namespace

void BuildingGraphic::OnCreate() {
    m_orgScale = m_buildingImage->Owner().Scale();
}

void BuildingGraphic::OnEnable() {
    // A pulse that was interrupted would otherwise leave the building enlarged.
    m_buildingImage->Owner().SetScale(m_orgScale);
    // Effects that were cut short when the view left would otherwise go on where they stopped.
    for (CombineEffect* effect : {m_upgradeEffect, m_brokenEffect, m_loseEffect, m_shieldEffect})
        effect->ResetMe();
    UpdateImage();
}

void BuildingGraphic::UpdateImage() {
    m_nameBar->SetOwned(this);
    if (GetData().IsBroken()) {
        m_brokenEffect->Play();
    } else {
        m_brokenEffect->Stop(false);
    }
    VillagePicture::UpdateImage();
}

void BuildingGraphic::Upgrade() {
    m_upgradeEffect->Stop(true);
    m_upgradeEffect->Play();
    TavrosiSoundManager::Play("upgrade");
    StartRoutine(RefreshAndPulse());
}

void BuildingGraphic::BombAttack(bool isDouble) {
    // Clears what an earlier hit left playing, so that a second bomb starts its effects afresh.
    // UpdateImage below plays the damage effect again if the village is broken.
    for (CombineEffect* effect : {m_loseEffect, m_brokenEffect, m_shieldEffect}) effect->Stop(true);
    m_movHelper->Shake(isDouble ? 1 : 0.5f);
    ScaleEffect();
    Haptics::Default();
    if (GetData().Shields > 0) {
        BlockHit();
    } else {
        // The loot is worked out before Attack deducts it, from the coins the village still has.
        TakeHit(VillageRules::BombLoot(GetData(), isDouble));
    }
    UpdateImage();
}

void BuildingGraphic::TakeHit(int loot) {
    m_loseEffect->Play();
    TavrosiSoundManager::Play("bomb_hit");
    GetData().Attack(loot);
    // On an opponent's village the player is the attacker: the loot goes to the player's record,
    // and there is no culprit to name.
    if (!IsPlayer()) {
        BuildingHandler::Me().AddCoins(loot);
        return;
    }
    const SaveData& attacker = PickCulprit();
    BuildingHandler::UpdateAttackOpp(attacker);
    m_nameBar->ShowInfo(
        Localised("MENU_OPP_ATTACK_TEXT", attacker.GetFormatName(), CoinFormats::MoneyFormat(loot)));
}

// One shield absorbs the whole hit, double or not: Coins and Brokens stay as they are, but the
// attacker is still stored and listed.
void BuildingGraphic::BlockHit() {
    GetData().RemoveShields(1);
    m_shieldEffect->Play();
    TavrosiSoundManager::Play("shield");
    const SaveData& attacker = PickCulprit();
    BuildingHandler::UpdateAttackOpp(attacker);
    m_nameBar->ShowInfo(Localised("MENU_OPP_ATTACK_TEXT2", attacker.GetFormatName()));
}

void BuildingGraphic::OppRaid(int coins) {
    for (CombineEffect* effect : {m_loseEffect, m_brokenEffect}) effect->Stop(true);
    m_loseEffect->Play();
    TavrosiSoundManager::Play("safe_open");
    CharacterSad(0);
    Haptics::Default();

    // The same figure is deducted and shown. Unlike a bomb, a raid adds nothing to Brokens and
    // puts nobody on the attackers' list.
    const int loot = VillageRules::RaidLoot(GetData(), coins);
    GetData().RemoveCoins(loot);
    m_nameBar->ShowInfo(
        Localised("MENU_OPP_RAID_TEXT", PickCulprit().GetFormatName(), CoinFormats::MoneyFormat(loot)));
    UpdateImage();
}

// Half a sine wave: the building is 5% larger at t = 0.5 and back at rest at t = 1, after about
// 0.29 seconds.
Routine BuildingGraphic::Pulse() {
    Node& building = m_buildingImage->Owner();
    for (float t = 0; t <= 1; t += 3.5f * Time::Delta()) {
        building.SetScale(m_orgScale * (1 + 0.05f * std::sin(kPi * t)));
        co_await NextFrame();
    }
    // The last step of the loop seldom falls on exactly t = 1, so the resting scale is set
    // outright.
    building.SetScale(m_orgScale);
}

Routine BuildingGraphic::RefreshAndPulse() {
    // Lets the upgrade effect get going before the picture changes under it.
    co_await Seconds(0.15f);
    UpdateImage();
    co_await Pulse();
}

}  // namespace vidovaro
