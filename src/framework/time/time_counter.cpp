/*
 * Counts down from a start that is read at the first query and kept until a reset, as is the
 * finding that time has run out.
 */
#include "framework/time/time_counter.h"

#include "engine/core/prefs.h"
#include "framework/time/time_handler.h"

namespace vidovaro {

TimeSpan TavrosiTimeCounterHelper::GetTimeLeft() {
    if (m_isTimeOver) return TimeSpan::zero();
    if (!m_startDateTime) m_startDateTime = GetDateTime();
    // With 7 days to run and a start 2 days ago, 5 days are left.
    const TimeSpan left = m_dealTime - (ServerNow() - *m_startDateTime);
    m_isTimeOver = left < TimeSpan::zero();
    return m_isTimeOver ? TimeSpan::zero() : left;
}

DateTime TavrosiTimeCounterHelper::GetDateTime() const {
    if (m_tag.empty() || !TavrosiTimeHandler::I().IsUpToDate()) return ServerNow();
    return Prefs::GetOrStartDate(m_tag, ServerNow());
}

void TavrosiTimeCounterHelper::ResetMe() {
    m_isTimeOver = false;
    m_startDateTime.reset();
}

void TavrosiTimeCounterHelper::ResetToBegin() {
    if (!m_tag.empty()) Prefs::SetDate(m_tag, ServerNow());
    ResetMe();
}

}  // namespace vidovaro
