/*
 * Turns a stored balance into a value range, and a range into the value of one pop. The cash
 * rule's subclass says which balance to judge by, and the base class picks the bracket and tags
 * the range with the rule's type. A fixed coin rule decides by that tag, while a random one uses
 * just the limits.
 */
#include "sdk/rules/value_rules.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "sdk/rules/achievement_manager.h"

namespace vidovaro {
namespace {

/// In [0, 1), from as many random bits as a double holds.
double RandomFraction() {
    // Dropping 11 of 64 bits leaves 53, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(Rng().Next() >> 11) * 0x1p-53;
}

}  // namespace

std::string BaseCostTotalCashRule::ToString() const {
    std::string text = "CashRule[currency:" + m_currency;
    for (const CostTotalParam& bracket : m_param) {
        text += Format(" {0},{1},{2}", bracket.minAmount, bracket.randMin, bracket.randMax);
    }
    return text + "]";
}

ValueLimit BaseCostTotalCashRule::GetNextValueLimit() const {
    const double judged = GetJudgeValue(m_currency);
    // With brackets from 0, 10 and 50, a balance of 12 stops at index 1, because 50 is above it.
    std::size_t index = 0;
    while (index + 1 < m_param.size() && m_param[index + 1].minAmount <= judged) ++index;
    // An empty bracket list makes at() throw std::out_of_range.
    return {GetCashRuleManagerType(), m_param.at(index).randMin, m_param.at(index).randMax};
}

double CostTotalCashRule::GetJudgeValue(const std::string& currency) const {
    return TavrosiSDKMoreAchievementManager::GetCash(currency);
}

double RandCostTotalCashRule::GetJudgeValue(const std::string& currency) const {
    return TavrosiSDKMoreAchievementManager::GetRandCash(currency);
}

double RandCoinRule::GetValue(const ValueLimit& limit) const {
    return limit.minLimit + RandomFraction() * (limit.maxLimit - limit.minLimit);
}

double FixedCoinRule::GetValue(const ValueLimit& limit) const {
    // Under a CostTotalCashRule with a top of 5, a fixed 4 is paid, but a fixed 5 gives -1 and
    // refuses the pop. An Unknow range refuses too.
    const bool allowed = limit.cashRuleManagerType == CashRuleManagerType::RandCostTotalCashRule ||
                         (limit.cashRuleManagerType == CashRuleManagerType::CostTotalCashRule &&
                          m_fixedValue < limit.maxLimit);
    return allowed ? m_fixedValue : -1;
}

}  // namespace vidovaro
