#include "sdk/rules/event_rules.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "sdk/core/sdk_base.h"
#include "sdk/rules/rules_base.h"

namespace vidovaro {

CanShowResult EventPopManager::CanShowAndCount(const std::string& currency, bool isFloat,
                                               const ValueLimit& limit) {
    CanShowResult answer = Answer(currency, isFloat, limit);
    Count(answer);
    return answer;
}

CanShowResult EventPopManager::Answer(const std::string& currency, bool isFloat,
                                      const ValueLimit& limit) const {
    if (auto refusal = Judge()) return CanShowResult::Fail(*std::move(refusal));

    double value = m_coinRule->GetValue(limit);
    if (value <= 0 || !std::isfinite(value)) {
        return CanShowResult::Fail("block by value " + TavrosiSDKMoreBase::DoubleToStirng(value));
    }
    if (m_popRule.pickCondition == PickCondition::doubleRule) value /= 2;
    return CanShowResult::Success(currency, isFloat, m_popRule.pickCondition, m_coinRule->GetCoinRuleType(),
                                  value);
}

std::string EventWithRate::ToString() const {
    return Format("EventWithRate[event:{0} rate:{1}]", GetEventName(), m_rate);
}

std::optional<std::string> EventWithRate::Judge() const {
    const int draw = Rng().Int(0, 100);
    if (draw < m_rate) return std::nullopt;
    return Format("block by rate {0} {1}", draw, m_rate);
}

std::string EventWithInterval::ToString() const {
    return Format("EventWithInterval[event:{0} interval:{1}]", GetEventName(), m_interval);
}

std::optional<std::string> EventWithInterval::Judge() const {
    if (m_coolDown == 0) return std::nullopt;
    return Format("block by interval {0}", m_coolDown);
}

void EventWithInterval::Count(const CanShowResult& answer) {
    m_coolDown = std::max(0, answer.canShow ? m_interval : m_coolDown - 1);
}

std::string EventWithCoolDown::ToString() const {
    return Format("EventWithCoolDown[event:{0} interval:{1}]", GetEventName(), m_interval);
}

std::optional<std::string> EventWithCoolDown::Judge() const {
    const std::int64_t now = TavrosiSDKBase::GetTimestamp();
    if (m_lastTs + m_interval < now) return std::nullopt;
    return Format("block by time {0} {1} {2}", m_lastTs, m_interval, now);
}

void EventWithCoolDown::Count(const CanShowResult& answer) {
    if (answer.canShow) m_lastTs = TavrosiSDKBase::GetTimestamp();
}

}  // namespace vidovaro
