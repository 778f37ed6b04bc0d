#include "sdk/rules/rules_config.h"

#include <algorithm>

#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro {

namespace Achievements = TavrosiSDKMoreAchievementManager;

int TavrosiSDKMoreItemCondition::GetNowValue() const {
    if (name == kActiveDay) return Achievements::GetActiveDay();
    if (name == kLevel) return Achievements::GetLevel();
    if (name == kShowAdNumber) return Achievements::GetShowAdNumber();
    return 0;
}

bool TavrosiSDKMoreItem::CanBuy() const {
    return Achievements::GetCash(currency) >= value &&
           std::ranges::all_of(conditions, &TavrosiSDKMoreItemCondition::IsReach);
}

std::optional<int> TavrosiSDKMoreItem::GetConditionValue(std::string_view conditionName) const {
    std::optional<int> last;
    for (const TavrosiSDKMoreItemCondition& condition : conditions) {
        if (condition.name == conditionName) last = condition.value;
    }
    return last;
}

std::optional<TavrosiSDKMoreConfig> TavrosiSDKMoreConfig::Parse(std::string_view text) {
    return RulesWireFormat::ParseConfigReply(text);
}

const std::vector<TavrosiSDKMoreItem>* TavrosiSDKMoreConfig::GetAllItems(std::string_view currency) const {
    const auto found = currencyMap.find(currency);
    return found == currencyMap.end() ? nullptr : &found->second.items;
}

std::vector<std::string> TavrosiSDKMoreConfig::GetAllCurrency() const {
    std::vector<std::string> names;
    for (const auto& [name, currency] : currencyMap) names.push_back(name);
    return names;
}

}  // namespace vidovaro
