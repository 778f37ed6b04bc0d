/*
 * Reports the running time through the analytics queue at growing intervals, each heartbeat
 * scheduling the next one.
 */
#include "sdk/analytics/heartbeat.h"

#include "engine/core/time.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/events.h"
#include "sdk/core/sdk_base.h"

namespace vidovaro {

void TavrosiSDKHeartbeat::StartToSend(Component& mono) {
    // SendHeartbeat doubles before it waits, so starting at 5 makes the first wait 10 s.
    m_nextInterval = interval / 2;
    SendHeartbeat(mono);
}

void TavrosiSDKHeartbeat::SendHeartbeat(Component& mono) {
    const TextMap params = {{"passTime", std::to_string(static_cast<std::int64_t>(Time::Elapsed()))}};
    TavrosiSDKAnalytics::Instance().AddLog(TavrosiSDKLogItem(TavrosiSDKEvent::HEARTBEAT, params));
    // The limit is tested before the doubling: 160 becomes 320, and only the next step falls to
    // 300.
    m_nextInterval = m_nextInterval < maxInterval ? m_nextInterval * 2 : maxInterval;
    TavrosiSDKBase::DelayRun(mono, m_nextInterval, [this, &mono] { SendHeartbeat(mono); });
}

}  // namespace vidovaro
