#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/rules/can_show_result.h"

namespace vidovaro {

/// A counter that must reach `value` before an item can be bought.
struct TavrosiSDKMoreItemCondition {
    static constexpr std::string_view kActiveDay = "active_day";
    static constexpr std::string_view kLevel = "cp_level";
    static constexpr std::string_view kShowAdNumber = "show_ad_number";

    std::string name;
    int value = 0;
    std::string op;  ///< Kept as received; conditions are always judged by "reached".

    /// The stored counter called `name`; 0 for any name but the three above.
    int GetNowValue() const;
    bool IsReach() const { return GetNowValue() >= value; }
};

/// Something that `value` of `currency` can be redeemed for.
struct TavrosiSDKMoreItem {
    std::string currency;
    std::string name;
    double value = 0;
    std::vector<TavrosiSDKMoreItemCondition> conditions;

    /// The stored balance covers the value and every condition is reached.
    bool CanBuy() const;
    /// The value of the last condition of that name, if there is one.
    std::optional<int> GetConditionValue(std::string_view conditionName) const;
};

/// When a reward event may pop and what it pays, in the service's own words (see ConfigParser).
struct PopRule {
    std::string name;
    PickCondition pickCondition = PickCondition::ad;
    std::string param;
    std::string eventName;
    std::string coinRuleName;
    std::string coinNum;
};

/// The value brackets of a currency, each "minAmount,randMin,randMax".
struct CashRule {
    std::string name;
    std::vector<std::string> rules;
};

struct CurrencyConfig {
    std::string currency;
    bool isFloat = false;  ///< Values keep their fraction.
    std::vector<TavrosiSDKMoreItem> items;
    std::vector<PopRule> popRules;
    CashRule cashRule;
};

/// The reward-rules configuration. It never changes once read.
struct TavrosiSDKMoreConfig {
    /// The return type that switches the prize economy on.
    static constexpr std::string_view kPass = "pass";

    std::string returnType;
    std::map<std::string, CurrencyConfig, std::less<>> currencyMap;

    /// Reads the service's unwrapped reply. One missing or mistyped member makes all of it unusable.
    static std::optional<TavrosiSDKMoreConfig> Parse(std::string_view text);

    /// Null for an unknown currency.
    const std::vector<TavrosiSDKMoreItem>* GetAllItems(std::string_view currency) const;
    std::vector<std::string> GetAllCurrency() const;
};

}  // namespace vidovaro
