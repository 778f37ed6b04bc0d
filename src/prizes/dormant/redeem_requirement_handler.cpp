/*
 * Fills a panel with an item's two conditions, active days and shown ads, and answers whether the
 * item can be bought. Show points the package at the item and takes the needed counts from its
 * rule, while GotoRedeem asks the rule itself and not those counts.
 */
#include "prizes/dormant/redeem_requirement_handler.h"

#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/package_entity.h"
#include "sdk/ads/video_ad_button_behavior.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {
namespace {

// A count equal to the need already meets it: 3 of 3 gets the first colour, 2 of 3 the second.
std::string RequirementText(std::string_view key, int needed, int reached) {
    return Localised(key, needed, reached, reached >= needed ? "#86FF07" : "#CF1F00");
}

}  // namespace

void UIPPRedeemRequirementHandler::Show(const TavrosiPackageEntity& item) {
    Owner().SetActive(true);
    m_redeemPackage->m_id = item.m_id;
    m_redeemPackage->m_currency = item.m_currency;
    m_redeemPackage->UpdateAmount();
    if (const TavrosiSDKMoreItem* rule = m_redeemPackage->GetVoskItem()) {
        // A rule without this condition needs 0, which a count of 0 meets.
        DAY = rule->GetConditionValue(TavrosiSDKMoreItemCondition::kActiveDay).value_or(0);
        VIDEOS = rule->GetConditionValue(TavrosiSDKMoreItemCondition::kShowAdNumber).value_or(0);
    }
    m_req1Text->SetText(
        RequirementText("MENU_REQUIREMENT_DAYS_FORMAT", DAY, TavrosiSDKMoreApi::GetDayActive()));
    m_req2Text->SetText(
        RequirementText("MENU_REQUIREMENT_VIDEOS_FORMAT", VIDEOS, TavrosiSDKMoreApi::GetShowAdNumber()));
}

bool UIPPRedeemRequirementHandler::GotoRedeem() {
    const TavrosiSDKMoreItem* rule = m_redeemPackage->GetVoskItem();
    // An item without a rule counts as one that cannot be bought.
    if (rule && rule->CanBuy()) return true;
    m_gotoRedeemButton->StartBehaviour();
    return false;
}

}  // namespace vidovaro
