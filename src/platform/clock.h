#pragma once

#include <atomic>
#include <cstdint>

namespace vidovaro::platform {

/// The device's two clocks. Every member may be called from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in milliseconds since 1970. It may jump in either direction.
    virtual std::int64_t UtcMillis() const = 0;
    /// Local time minus UTC at the given instant.
    virtual int UtcOffsetSeconds(std::int64_t utcMillis) const = 0;
    /// Seconds since the clock was made. Never goes back.
    virtual double RealSeconds() const = 0;
};

/// The operating system's clocks and time zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    std::int64_t UtcMillis() const override;
    int UtcOffsetSeconds(std::int64_t utcMillis) const override;
    double RealSeconds() const override;

private:
    double m_start;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// 2030-01-15 12:00:00 UTC.
    static constexpr std::int64_t kDefaultUtcMillis = 1'894'708'800'000;

    explicit VirtualClock(std::int64_t utcMillis = kDefaultUtcMillis, int utcOffsetSeconds = 0)
        : m_utcOffsetSeconds(utcOffsetSeconds), m_utcMillisAtStart(utcMillis) {}

    /// Lets time pass: both clocks move.
    void Advance(double seconds);
    /// Sets the wall clock forward or back; `RealSeconds` stays as it is.
    void Skip(double seconds);

    std::int64_t UtcMillis() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return m_utcOffsetSeconds; }
    double RealSeconds() const override { return m_realSeconds; }

private:
    int m_utcOffsetSeconds;
    std::atomic<std::int64_t> m_utcMillisAtStart;
    std::atomic<double> m_realSeconds = 0.0;
};

}  // namespace vidovaro::platform
