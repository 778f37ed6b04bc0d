/*
 * Fills a row with the attacker's name and flag and the fixed price of revenge, and keeps the user
 * index so that the page can later tell whom to attack.
 */
#include "game/attack/attack_recording_node.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "game/hud/coin_formats.h"
#include "game/village/user_resources_manager.h"
#include "game/village/village_rules.h"

namespace vidovaro {

void AttackRecordingNode::SetUser(int userIndex) {
    m_userIndex = userIndex;
    const auto attacker = UserResourcesManager::GetWithName(userIndex);
    m_nameText->SetText(attacker._name);
    m_flagIcon->sprite = attacker._user.m_icon;
    m_priceText->SetText(CoinFormats::MoneyFormat(VillageRules::kRevengePrice));
}

}  // namespace vidovaro
