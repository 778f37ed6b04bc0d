#pragma once

#include <cmath>
#include <string>
#include <utility>

namespace vidovaro {

/// How a granted value is collected: `direct` at once, the others after a rewarded video.
enum class PickCondition { ad, direct, doubleRule, nopop };

enum class CoinRuleType { Rand, Fixed, Unknow };

/// The answer to a pop query: whether a reward event may pop, and what it pays.
struct CanShowResult {
    std::string currency;
    bool isFloat = false;
    bool canShow = false;
    std::string reason;  ///< Why it may not show.
    PickCondition pickCondition = PickCondition::direct;
    CoinRuleType coinRuleType = CoinRuleType::Unknow;
    double value = 0;

    /// The value is floored unless `isFloat`.
    static CanShowResult Success(std::string currency, bool isFloat, PickCondition pickCondition,
                                 CoinRuleType coinRuleType, double value) {
        return {.currency = std::move(currency),
                .isFloat = isFloat,
                .canShow = true,
                .pickCondition = pickCondition,
                .coinRuleType = coinRuleType,
                .value = isFloat ? value : std::floor(value)};
    }

    static CanShowResult Fail(std::string reason) { return {.reason = std::move(reason)}; }
};

}  // namespace vidovaro
