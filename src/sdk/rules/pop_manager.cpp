#include "sdk/rules/pop_manager.h"

#include "sdk/rules/config_parser.h"

namespace vidovaro {

CurrencyPopManager::CurrencyPopManager(const CurrencyConfig& config)
    : m_currency(config.currency),
      m_isFloat(config.isFloat),
      m_cashRuleManager(ConfigParser::ParseCashRule(config.currency, config.cashRule)) {
    for (const PopRule& rule : config.popRules) {
        if (auto manager = ConfigParser::ParsePopRule(rule))
            m_eventPopManagers[rule.eventName] = std::move(manager);
    }
}

CanShowResult CurrencyPopManager::CanShow(std::string_view eventName) {
    if (!m_cashRuleManager) return CanShowResult::Fail("no value limit for this currency " + m_currency);
    const auto found = m_eventPopManagers.find(eventName);
    if (found == m_eventPopManagers.end()) return CanShowResult::Fail("not found this event pop manager");
    return found->second->CanShowAndCount(m_currency, m_isFloat, m_cashRuleManager->GetNextValueLimit());
}

TavrosiSDKMorePopManager::TavrosiSDKMorePopManager(const TavrosiSDKMoreConfig& config) {
    for (const auto& [name, currency] : config.currencyMap) m_popManagers.try_emplace(name, currency);
}

CanShowResult TavrosiSDKMorePopManager::CanShow(std::string_view currency, std::string_view eventName) {
    const auto found = m_popManagers.find(currency);
    if (found == m_popManagers.end())
        return CanShowResult::Fail("not find this currency " + std::string(currency));
    return found->second.CanShow(eventName);
}

}  // namespace vidovaro
