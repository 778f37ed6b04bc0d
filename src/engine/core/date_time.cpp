/*
 * Converts instants, calendar days and spans to text, numbers and display parts, and reads
 * instants back. DeviceNow and LocalDayOf ask the running engine's clock, so they throw
 * std::logic_error when there is no engine; the rest is arithmetic on the arguments. Text is
 * checked for its shape first and for its values second.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "platform/clock.h"

namespace vidovaro {
namespace {

namespace chrono = std::chrono;

// Years here are average Gregorian ones of 365.2425 days, so the limit is 36,524.25 days and the
// day count fits an int easily.
constexpr TimeSpan kLongestSpan = chrono::years{100};

const platform::Clock& DeviceClock() {
    return Engine::Current().GetPlatform().clock;
}

std::string DayText(chrono::year_month_day day) {
    return fmt::format("{:04}-{:02}-{:02}", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}

// The comparison covers the length too, so the fixed positions that ParseDateTime reads all lie
// inside the text.
bool HasDateShape(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    return std::ranges::equal(text, kShape, fits);
}

}  // namespace

DateTime DeviceNow() {
    return DateTime{TimeSpan{DeviceClock().UtcMillis()}};
}

LocalDay LocalDayOf(DateTime instant) {
    const TimeSpan utc = instant.time_since_epoch();
    // The offset is asked for the instant itself, since daylight saving can make it differ from
    // today's. With 7200 seconds, 23:30 UTC falls on the next local day.
    const chrono::seconds offset{DeviceClock().UtcOffsetSeconds(utc.count())};
    return LocalDay{chrono::floor<chrono::days>(utc + offset)};
}

std::string ToText(DateTime instant) {
    const auto day = chrono::floor<chrono::days>(instant);
    const SpanParts time(instant - day);
    return fmt::format("{}T{:02}:{:02}:{:02}Z", DayText(day), time.hours, time.minutes, time.seconds);
}

std::string ToText(LocalDay day) {
    return DayText(chrono::year_month_day{day});
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    if (!HasDateShape(text)) return std::nullopt;
    const auto twoDigits = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // The year is joined from two pairs, 20 * 100 + 26 = 2026. A month 13 or a 30 February can be
    // built here and is refused by ok() below.
    const auto day = chrono::year{twoDigits(0) * 100 + twoDigits(2)} / twoDigits(5) / twoDigits(8);
    const int hours = twoDigits(11);
    const int minutes = twoDigits(14);
    const int seconds = twoDigits(17);
    if (!day.ok() || day.year() < chrono::year{1970} || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return chrono::sys_days{day} + chrono::seconds{(hours * 60 + minutes) * 60 + seconds};
}

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds) {
    // Saturate runs before the conversion to a whole number of milliseconds, so infinity ends at
    // the limit and NaN becomes zero. 0.0015 seconds rounds to 2 ms.
    return std::clamp(TimeSpan{Saturate<TimeSpan::rep>(std::round(seconds * 1000))}, -kLongestSpan,
                      kLongestSpan);
}

SpanParts::SpanParts(TimeSpan span) {
    // Part seconds are dropped: 90,061,999 ms is 90,061 s, which splits into 1 day, 1 hour, 1
    // minute and 1 second.
    const auto total = chrono::floor<chrono::seconds>(std::clamp(span, TimeSpan{0}, kLongestSpan)).count();
    days = static_cast<int>(total / 86'400);
    hours = static_cast<int>(total / 3'600 % 24);
    minutes = static_cast<int>(total / 60 % 60);
    seconds = static_cast<int>(total % 60);
}

}  // namespace vidovaro
