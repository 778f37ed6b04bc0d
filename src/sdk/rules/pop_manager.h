#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/rules/event_rules.h"
#include "sdk/rules/rules_config.h"

namespace vidovaro {

/// The rules of one currency. A pop rule that cannot be parsed is skipped, and a later rule for an event
/// replaces an earlier one. Without a usable cash rule every query is refused.
class CurrencyPopManager {
public:
    explicit CurrencyPopManager(const CurrencyConfig& config);

    CanShowResult CanShow(std::string_view eventName);

private:
    std::string m_currency;
    bool m_isFloat;
    std::unique_ptr<CashRuleManager> m_cashRuleManager;
    std::map<std::string, std::unique_ptr<EventPopManager>, std::less<>> m_eventPopManagers;
};

/// The rule engine. Building it needs no running engine; its queries read the stored balances.
class TavrosiSDKMorePopManager {
public:
    explicit TavrosiSDKMorePopManager(const TavrosiSDKMoreConfig& config);

    CanShowResult CanShow(std::string_view currency, std::string_view eventName);

private:
    std::map<std::string, CurrencyPopManager, std::less<>> m_popManagers;
};

}  // namespace vidovaro
