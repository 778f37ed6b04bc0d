#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// What a sector of the lucky wheel pays. A member that is not above 0 pays nothing.
struct SupplyBoxItem {
    static constexpr float kNone = -1;

    float m_coins = kNone;
    float m_freeSpin = kNone;
    float m_pp = kNone;
    float m_am = kNone;

    void ResetMe() { *this = {}; }
    /// Compares coins and Pearl only.
    bool IsSame(const SupplyBoxItem& other) const { return m_coins == other.m_coins && m_pp == other.m_pp; }
};

/// A list of rewards to draw from.
class DPResourcesManager : public Component {
public:
    using SupplyBoxItem = vidovaro::SupplyBoxItem;

    std::vector<SupplyBoxItem> m_luckyItems;

    std::optional<SupplyBoxItem> GetLuckyItem() const {
        if (m_luckyItems.empty()) return std::nullopt;
        return m_luckyItems[static_cast<std::size_t>(Rng().Int(0, 1'000'000)) % m_luckyItems.size()];
    }
};

}  // namespace vidovaro
