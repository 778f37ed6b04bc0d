#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace vidovaro {

/// A countdown on the server-anchored clock. Its start is stored under `tag` once the server time is known.
class TavrosiTimeCounterHelper {
public:
    static constexpr std::string_view TIME_FORMAT = "Time left: <color=#FDFF7A>{0}d {1}h {2}m {3}s</color>";

    explicit TavrosiTimeCounterHelper(std::string tag, TimeSpan dealTime = std::chrono::days(7))
        : m_tag(std::move(tag)), m_dealTime(dealTime) {}

    TimeSpan GetTimeLeft();
    /// The stored start, which is now if there was none. Just now while the server time is unknown.
    DateTime GetDateTime() const;
    /// GetTimeLeft has found the time run out; it stays so until a reset.
    bool IsOver() const { return m_isTimeOver; }
    /// Reads the start again at the next query.
    void ResetMe();
    void ResetToBegin();

private:
    std::string m_tag;
    TimeSpan m_dealTime;
    std::optional<DateTime> m_startDateTime;
    bool m_isTimeOver = false;
};

}  // namespace vidovaro
