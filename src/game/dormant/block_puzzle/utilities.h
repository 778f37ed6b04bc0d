#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"

/// The block puzzle's small helpers.
namespace vidovaro::Utilities {

/// Waits in real time, whatever the time scale.
Routine CRWaitForRealSeconds(float seconds);
/// Replaces the loaded scenes.
void GoToScene(const std::string& name);
/// Percent-encodes every byte but letters, digits and "-_.~". A space becomes "%20".
std::string EscapeURL(std::string_view text);
/// 0 to `count` - 1, in random order.
std::vector<int> GenerateShuffleIndices(int count);

/// Stores the instant as the text of its 64-bit count of milliseconds.
void StoreTime(std::string_view key, DateTime time);
/// `fallback` when the stored instant is missing or unreadable.
DateTime GetTime(std::string_view key, DateTime fallback);

}  // namespace vidovaro::Utilities
