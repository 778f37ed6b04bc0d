#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vidovaro {

/// A span of time. Any std::chrono duration of a millisecond or coarser converts to it.
using TimeSpan = std::chrono::milliseconds;
/// An instant, always in UTC. Local time is used for calendar days only.
using DateTime = std::chrono::sys_time<TimeSpan>;
/// A day of the player's calendar.
using LocalDay = std::chrono::local_days;

/// The device's clock, which the player can set.
DateTime DeviceNow();
LocalDay LocalDayOf(DateTime instant);

/// "2026-12-26T17:31:53Z".
std::string ToText(DateTime instant);
/// "2026-12-26".
std::string ToText(LocalDay day);
/// Reads what ToText wrote, for the years 1970 to 9999.
std::optional<DateTime> ParseDateTime(std::string_view text);

double TotalSeconds(TimeSpan span);
/// Saturates at a hundred years either way.
TimeSpan FromSeconds(double seconds);

/// A span as a countdown shows it. A negative span gives zeros.
struct SpanParts {
    explicit SpanParts(TimeSpan span);

    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    int TotalHours() const { return days * 24 + hours; }
    bool operator==(const SpanParts&) const = default;
};

}  // namespace vidovaro
