#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "prizes/redeem/prize.h"

namespace vidovaro {

/// {"chips": ..., "coins": ...}
nlohmann::ordered_json ToJson(const Prize& prize);
/// Nothing unless both members are whole numbers that a prize can hold.
std::optional<Prize> PrizeFrom(const nlohmann::ordered_json& json);

}  // namespace vidovaro
