/*
 * Turns each kind of feedback into a single pulse or a pattern of timed steps and hands it to the
 * platform's vibrator. Haptic picks the lengths and amplitudes, and the AndroidVibrate overloads
 * build the Vibration. Both overloads that take amplitudes check the API level, so callers can
 * pass amplitudes on any device.
 */
#include "framework/haptics/android_haptics.h"

#include <array>

#include "engine/core/engine.h"
#include "platform/vibrator.h"

namespace vidovaro::AndroidHaptics {
namespace {

using platform::Vibration;

constexpr int kDeviceDefaultMillis = 400;
constexpr int kGap = LightDuration;

// Each pattern pairs by index with its amplitudes. The leading 0 is an off step of no length, so
// the vibration starts at once: here 20 ms light, a 20 ms gap, then 80 ms heavy.
constexpr std::array kSuccessPattern{0, LightDuration, kGap, HeavyDuration};
constexpr std::array kSuccessAmplitudes{0, LightAmplitude, 0, HeavyAmplitude};
constexpr std::array kWarningPattern{0, HeavyDuration, kGap, MediumDuration};
constexpr std::array kWarningAmplitudes{0, HeavyAmplitude, 0, MediumAmplitude};
constexpr std::array kFailurePattern{0,    MediumDuration, kGap, MediumDuration,
                                     kGap, HeavyDuration,  kGap, LightDuration};
constexpr std::array kFailureAmplitudes{0, MediumAmplitude, 0, MediumAmplitude,
                                        0, HeavyAmplitude,  0, LightAmplitude};

platform::Vibrator& DeviceVibrator() {
    return Engine::Current().GetPlatform().vibrator;
}

bool HasAmplitudes() {
    return AndroidSDKVersion() >= platform::Vibrator::kFirstLevelWithAmplitudes;
}

}  // namespace

void Haptic(HapticTypes type) {
    // There is no default case, so a new HapticTypes value plays nothing until it is given one
    // here.
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact: return AndroidVibrate(LightDuration, LightAmplitude);
        case HapticTypes::MediumImpact: return AndroidVibrate(MediumDuration, MediumAmplitude);
        case HapticTypes::HeavyImpact: return AndroidVibrate(HeavyDuration, HeavyAmplitude);
        case HapticTypes::Success: return AndroidVibrate(kSuccessPattern, kSuccessAmplitudes, kOnce);
        case HapticTypes::Warning: return AndroidVibrate(kWarningPattern, kWarningAmplitudes, kOnce);
        case HapticTypes::Failure: return AndroidVibrate(kFailurePattern, kFailureAmplitudes, kOnce);
    }
}

void Vibrate() {
    AndroidVibrate(MediumDuration);
}

void Vib() {
    AndroidVibrate(kDeviceDefaultMillis);
}

void AndroidVibrate(int millis) {
    AndroidVibrate(millis, Vibration::kFullAmplitude);
}

void AndroidVibrate(int millis, int amplitude) {
    DeviceVibrator().Play({.steps = {{millis, HasAmplitudes() ? amplitude : Vibration::kFullAmplitude}}});
}

void AndroidVibrate(std::span<const int> pattern, int repeat) {
    // Empty amplitudes make every step plain off or full strength.
    AndroidVibrate(pattern, {}, repeat);
}

void AndroidVibrate(std::span<const int> pattern, std::span<const int> amplitudes, int repeat) {
    // Without amplitude control the steps fall back to off and on, which keeps the rhythm but
    // loses the difference in strength.
    if (!HasAmplitudes()) amplitudes = {};
    Vibration vibration;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Even steps are pauses and odd ones pulses: {0, 20, 20, 80} without amplitudes becomes
        // off 0, full 20, off 20, full 80. Steps beyond the end of a shorter amplitude list are
        // filled in the same way.
        const int offOrOn = i % 2 == 0 ? 0 : Vibration::kFullAmplitude;
        vibration.steps.push_back({pattern[i], i < amplitudes.size() ? amplitudes[i] : offOrOn});
    }
    // An index outside the pattern, such as kOnce, leaves repeatFrom unset.
    if (repeat >= 0 && repeat < std::ssize(pattern)) vibration.repeatFrom = repeat;
    DeviceVibrator().Play(vibration);
}

void AndroidCancelVibrations() {
    DeviceVibrator().Cancel();
}

int AndroidSDKVersion() {
    return DeviceVibrator().ApiLevel();
}

}  // namespace vidovaro::AndroidHaptics
