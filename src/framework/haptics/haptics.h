#pragma once

#include <functional>

/// The game's haptic feedback. Nothing plays unless both the player's vibrate switch and `hapticsOn` are on.
namespace vidovaro::Haptics {

inline bool hapticsOn = true;

/// Tells where the player's vibrate switch is read. Until then it counts as on.
void SetVibrateSwitch(std::function<bool()> isVibrateOn);

void Selection();
void Success();
void Warning();
void Failure();
void Light();
void Medium();
void Heavy();
/// The device's own default vibration.
void Default();
/// A short buzz at the default strength.
void Vibrate();

bool IsLegacyHapticsDevice();

}  // namespace vidovaro::Haptics
