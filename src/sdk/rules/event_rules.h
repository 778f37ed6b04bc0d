#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/rules/rules_config.h"
#include "sdk/rules/value_rules.h"

namespace vidovaro {

/// Answers the pop queries of one reward event. What it counts lasts for the run only.
class EventPopManager {
public:
    EventPopManager(PopRule popRule, std::unique_ptr<CoinRule> coinRule)
        : m_popRule(std::move(popRule)), m_coinRule(std::move(coinRule)) {}
    virtual ~EventPopManager() = default;

    virtual std::string ToString() const = 0;
    const std::string& GetEventName() const { return m_popRule.eventName; }
    CanShowResult CanShowAndCount(const std::string& currency, bool isFloat, const ValueLimit& limit);

private:
    /// The reason to refuse this query, if there is one.
    virtual std::optional<std::string> Judge() const = 0;
    /// Takes every answer, granted or refused.
    virtual void Count(const CanShowResult& /*answer*/) {}

    CanShowResult Answer(const std::string& currency, bool isFloat, const ValueLimit& limit) const;

    PopRule m_popRule;
    std::unique_ptr<CoinRule> m_coinRule;
};

/// Passes `rate` queries in a hundred.
class EventWithRate final : public EventPopManager {
public:
    EventWithRate(PopRule popRule, std::unique_ptr<CoinRule> coinRule, int rate)
        : EventPopManager(std::move(popRule), std::move(coinRule)), m_rate(rate) {}

    std::string ToString() const override;

private:
    std::optional<std::string> Judge() const override;

    int m_rate;
};

/// Refuses `interval` queries after each granted one.
class EventWithInterval final : public EventPopManager {
public:
    EventWithInterval(PopRule popRule, std::unique_ptr<CoinRule> coinRule, int interval)
        : EventPopManager(std::move(popRule), std::move(coinRule)), m_interval(interval) {}

    std::string ToString() const override;

private:
    std::optional<std::string> Judge() const override;
    void Count(const CanShowResult& answer) override;

    int m_interval;
    int m_coolDown = 0;
};

/// Refuses until more than `interval` seconds have passed since the last granted query.
class EventWithCoolDown final : public EventPopManager {
public:
    EventWithCoolDown(PopRule popRule, std::unique_ptr<CoinRule> coinRule, int interval)
        : EventPopManager(std::move(popRule), std::move(coinRule)), m_interval(interval) {}

    std::string ToString() const override;

private:
    std::optional<std::string> Judge() const override;
    void Count(const CanShowResult& answer) override;

    int m_interval;
    std::int64_t m_lastTs = 0;
};

}  // namespace vidovaro
