#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/prefs.h"

namespace vidovaro {

/// A whole number in the preferences store that stays between 0 and `max`, whatever is stored.
struct StoredCount {
    std::string_view key;
    int initial = 0;
    int max = std::numeric_limits<int>::max();

    int Get() const { return std::clamp(Prefs::GetInt(key, initial), 0, max); }
    void Set(int value) const { Prefs::SetInt(key, std::clamp(value, 0, max)); }
    void Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }
    void Remove(int amount) const { Set(Saturate(static_cast<double>(Get()) - amount)); }
};

}  // namespace vidovaro
