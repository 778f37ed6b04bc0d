/*
 * Puts one gate, IsOn, in front of every call to AndroidHaptics, and reads it anew each time so
 * that a changed setting counts from the next call.
 */
#include "framework/haptics/haptics.h"

#include "framework/haptics/android_haptics.h"

namespace vidovaro::Haptics {
namespace {

std::function<bool()>& VibrateSwitch() {
    // A function-local static is built on first use, so the switch can be set even during static
    // initialisation.
    static std::function<bool()> isVibrateOn;
    return isVibrateOn;
}

bool IsOn() {
    // An unset switch must be tested first, since calling an empty std::function throws.
    return hapticsOn && (!VibrateSwitch() || VibrateSwitch()());
}

void Play(HapticTypes type) {
    if (IsOn()) AndroidHaptics::Haptic(type);
}

}  // namespace

void SetVibrateSwitch(std::function<bool()> isVibrateOn) {
    VibrateSwitch() = std::move(isVibrateOn);
}

void Selection() {
    Play(HapticTypes::Selection);
}

void Success() {
    Play(HapticTypes::Success);
}

void Warning() {
    Play(HapticTypes::Warning);
}

void Failure() {
    Play(HapticTypes::Failure);
}

void Light() {
    Play(HapticTypes::LightImpact);
}

void Medium() {
    Play(HapticTypes::MediumImpact);
}

void Heavy() {
    Play(HapticTypes::HeavyImpact);
}

void Default() {
    if (IsOn()) AndroidHaptics::Vib();
}

void Vibrate() {
    if (IsOn()) AndroidHaptics::Vibrate();
}

bool IsLegacyHapticsDevice() {
    return false;
}

}  // namespace vidovaro::Haptics
