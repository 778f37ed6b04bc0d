/*
 * Reads time from the system, or from two stored values that move only on request. The virtual
 * wall clock is the sum of a start instant and the seconds advanced, so Skip shifts the start
 * alone while Advance moves both clocks.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace vidovaro::platform {
namespace {

constexpr int kMillisPerSecond = 1000;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t ToMillis(double seconds) {
    // Rounds to the nearest millisecond: 0.0006 seconds gives 1.
    return std::llround(seconds * kMillisPerSecond);
}

}  // namespace

SystemClock::SystemClock() : m_start(SteadySeconds()) {}

std::int64_t SystemClock::UtcMillis() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t utcMillis) const {
    const std::time_t instant = utcMillis / kMillisPerSecond;
    std::tm local{};
    // The offset includes daylight saving time at that instant, and is 0 if the conversion fails.
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::RealSeconds() const {
    return SteadySeconds() - m_start;
}

void VirtualClock::Advance(double seconds) {
    m_realSeconds += seconds;
}

void VirtualClock::Skip(double seconds) {
    m_utcMillisAtStart += ToMillis(seconds);
}

std::int64_t VirtualClock::UtcMillis() const {
    // Rounding the total keeps small steps from being lost: a thousand advances of 0.0004 seconds
    // add 400 ms, though each alone would round to 0.
    return m_utcMillisAtStart + ToMillis(m_realSeconds);
}

}  // namespace vidovaro::platform
