/*
 * Turns the rule texts of the configuration into rule objects picked by name. A null result means
 * that the rule cannot be used, because its name is unknown or its numbers do not parse. A cash
 * rule needs at least one readable bracket; a pop rule needs a whole-number parameter and a coin
 * rule.
 */
#include "sdk/rules/config_parser.h"

#include "platform/log.h"
#include "sdk/core/text_fields.h"

namespace vidovaro::ConfigParser {
namespace {

// The text "100,1,5" gives a minimum amount of 100 and a range from 1 to 5; fields after the third
// are ignored, and two fields are too few.
std::optional<CostTotalParam> ParseBracket(std::string_view text) {
    const std::vector<std::string_view> parts = SplitFields(text, ',');
    if (parts.size() < 3) return std::nullopt;
    const auto minAmount = ParseFiniteNumber(parts[0]);
    const auto randMin = ParseFiniteNumber(parts[1]);
    const auto randMax = ParseFiniteNumber(parts[2]);
    if (!minAmount || !randMin || !randMax) return std::nullopt;
    return CostTotalParam{*minAmount, *randMin, *randMax};
}

// A bad entry is logged and left out, and the others still count.
std::vector<CostTotalParam> ParseBrackets(const std::vector<std::string>& texts) {
    std::vector<CostTotalParam> brackets;
    for (const std::string& text : texts) {
        if (const auto bracket = ParseBracket(text)) {
            brackets.push_back(*bracket);
        } else {
            platform::Log("parse the cash rule with exception:not three numbers " + text);
        }
    }
    return brackets;
}

}  // namespace

std::unique_ptr<CashRuleManager> ParseCashRule(const std::string& currency, const CashRule& rule) {
    std::vector<CostTotalParam> brackets = ParseBrackets(rule.rules);
    if (brackets.empty()) return nullptr;
    if (rule.name == "cost_total") return std::make_unique<CostTotalCashRule>(currency, std::move(brackets));
    if (rule.name == "rand_cost_total")
        return std::make_unique<RandCostTotalCashRule>(currency, std::move(brackets));
    return nullptr;
}

std::unique_ptr<EventPopManager> ParsePopRule(const PopRule& rule) {
    const std::optional<int> param = ParseWholeNumber(rule.param);
    std::unique_ptr<CoinRule> coins = ParseCoinRule(rule);
    if (!param || !coins) return nullptr;
    if (rule.name == "event_with_interval")
        return std::make_unique<EventWithInterval>(rule, std::move(coins), *param);
    if (rule.name == "event_with_cooldown")
        return std::make_unique<EventWithCoolDown>(rule, std::move(coins), *param);
    if (rule.name == "event_with_rate")
        return std::make_unique<EventWithRate>(rule, std::move(coins), *param);
    return nullptr;
}

std::unique_ptr<CoinRule> ParseCoinRule(const PopRule& rule) {
    // Any name but fixed_coin gives the random rule, and coinNum is then not read.
    if (rule.coinRuleName != "fixed_coin") return std::make_unique<RandCoinRule>();
    // A fixed amount that does not parse gives null, which makes ParsePopRule drop the whole rule.
    const auto fixedValue = ParseFiniteNumber(rule.coinNum);
    return fixedValue ? std::make_unique<FixedCoinRule>(*fixedValue) : nullptr;
}

}  // namespace vidovaro::ConfigParser
