#pragma once

#include <span>

namespace vidovaro {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Turns kinds of feedback into calls of the device's vibrator, whatever the player's switch says.
/// Lengths are milliseconds. Amplitudes run from 1 to 255, and devices below API level 26 ignore them.
namespace AndroidHaptics {

inline constexpr int LightDuration = 20;
inline constexpr int MediumDuration = 40;
inline constexpr int HeavyDuration = 80;
inline constexpr int LightAmplitude = 40;
inline constexpr int MediumAmplitude = 120;
inline constexpr int HeavyAmplitude = 255;
/// The repeat index of a pattern that plays once.
inline constexpr int kOnce = -1;

void Haptic(HapticTypes type);
void Vibrate();
void Vib();

void AndroidVibrate(int millis);
void AndroidVibrate(int millis, int amplitude);
/// A pattern alternates off and on, starting with off; `repeat` is the index it goes back to.
void AndroidVibrate(std::span<const int> pattern, int repeat);
void AndroidVibrate(std::span<const int> pattern, std::span<const int> amplitudes, int repeat);
void AndroidCancelVibrations();
int AndroidSDKVersion();

}  // namespace AndroidHaptics
}  // namespace vidovaro
