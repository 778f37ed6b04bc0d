#pragma once

#include <string>
#include <vector>

#include "sdk/rules/can_show_result.h"

namespace vidovaro {

enum class CashRuleManagerType { Unknow, CostTotalCashRule, RandCostTotalCashRule };

/// The range from which the next pop's value comes.
struct ValueLimit {
    CashRuleManagerType cashRuleManagerType = CashRuleManagerType::Unknow;
    double minLimit = 0;
    double maxLimit = 0;
};

/// A value bracket: from a judged amount of `minAmount` on, pops pay `randMin` to `randMax`.
struct CostTotalParam {
    double minAmount = 0;
    double randMin = 0;
    double randMax = 0;
};

/// Sets the value range of one currency.
class CashRuleManager {
public:
    virtual ~CashRuleManager() = default;
    virtual ValueLimit GetNextValueLimit() const = 0;
};

/// Picks the range from brackets, by a stored balance.
class BaseCostTotalCashRule : public CashRuleManager {
public:
    /// At least one bracket, in ascending order. The first also serves amounts below its own minimum.
    BaseCostTotalCashRule(std::string currency, std::vector<CostTotalParam> brackets)
        : m_currency(std::move(currency)), m_param(std::move(brackets)) {}

    std::string ToString() const;
    ValueLimit GetNextValueLimit() const override;

private:
    virtual CashRuleManagerType GetCashRuleManagerType() const = 0;
    virtual double GetJudgeValue(const std::string& currency) const = 0;

    std::string m_currency;
    std::vector<CostTotalParam> m_param;
};

/// Judges by the whole balance.
class CostTotalCashRule final : public BaseCostTotalCashRule {
public:
    using BaseCostTotalCashRule::BaseCostTotalCashRule;

private:
    CashRuleManagerType GetCashRuleManagerType() const override {
        return CashRuleManagerType::CostTotalCashRule;
    }
    double GetJudgeValue(const std::string& currency) const override;
};

/// Judges by the part of the balance that random coin rules paid.
class RandCostTotalCashRule final : public BaseCostTotalCashRule {
public:
    using BaseCostTotalCashRule::BaseCostTotalCashRule;

private:
    CashRuleManagerType GetCashRuleManagerType() const override {
        return CashRuleManagerType::RandCostTotalCashRule;
    }
    double GetJudgeValue(const std::string& currency) const override;
};

/// Gives the value of one pop.
class CoinRule {
public:
    virtual ~CoinRule() = default;
    /// A value that is not above 0 refuses the pop.
    virtual double GetValue(const ValueLimit& limit) const = 0;
    virtual CoinRuleType GetCoinRuleType() const = 0;
};

/// Anywhere in the range.
class RandCoinRule final : public CoinRule {
public:
    double GetValue(const ValueLimit& limit) const override;
    CoinRuleType GetCoinRuleType() const override { return CoinRuleType::Rand; }
};

/// Always the same; under a CostTotalCashRule, only while that is below the top of the range.
class FixedCoinRule final : public CoinRule {
public:
    explicit FixedCoinRule(double fixedValue) : m_fixedValue(fixedValue) {}

    double GetValue(const ValueLimit& limit) const override;
    CoinRuleType GetCoinRuleType() const override { return CoinRuleType::Fixed; }

private:
    double m_fixedValue;
};

}  // namespace vidovaro
