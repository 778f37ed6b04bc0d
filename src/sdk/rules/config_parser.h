#pragma once

#include <memory>
#include <string>

#include "sdk/rules/event_rules.h"
#include "sdk/rules/rules_config.h"
#include "sdk/rules/value_rules.h"

/// Builds the rule engine's objects from the configuration's words. It needs no running engine, and gives
/// null for a rule that cannot be used.
namespace vidovaro::ConfigParser {

/// "cost_total" or "rand_cost_total". Brackets that do not parse are left out; at least one must remain.
std::unique_ptr<CashRuleManager> ParseCashRule(const std::string& currency, const CashRule& rule);
/// "event_with_interval", "event_with_cooldown" or "event_with_rate", with a whole number as parameter.
std::unique_ptr<EventPopManager> ParsePopRule(const PopRule& rule);
/// "fixed_coin" with a finite number; any other word is the random rule.
std::unique_ptr<CoinRule> ParseCoinRule(const PopRule& rule);

}  // namespace vidovaro::ConfigParser
