#pragma once

#include <optional>
#include <string_view>

#include "prizes/redeem/prize.h"

namespace vidovaro {

/// What was paid for a running order and what it will deliver, kept as JSON text so that no later
/// configuration changes either. A member is empty when it is missing or unreadable.
struct StoredOrder {
    std::optional<float> amount;
    std::optional<Prize> prize;

    static StoredOrder Load(std::string_view key);
    static void Save(std::string_view key, float amount, const Prize& prize);
};

}  // namespace vidovaro
