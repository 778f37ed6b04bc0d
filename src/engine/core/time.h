#pragma once

#include <cstdint>

/// The frame clock. Dates are in date_time.h.
namespace vidovaro::Time {

inline constexpr float kFixedDelta = 0.02f;

/// Seconds of game time that this frame covers: the real duration, capped, times Scale().
float Delta();
float UnscaledDelta();
/// The sum of all deltas since start-up.
double Elapsed();
/// Whether Elapsed() has come to `time`, forgiving the rounding of summed deltas.
bool HasReached(double time);
/// Real seconds since start-up, also those in which no frame ran.
double RealElapsed();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace vidovaro::Time
