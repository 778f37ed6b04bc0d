/*
 * Keeps a running order's paid amount and prize together as one JSON text under a preference key,
 * and reads each back independently, so that one can survive without the other.
 */
#include "prizes/redeem/stored_order.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/prefs.h"
#include "prizes/redeem/prize_json.h"

namespace vidovaro {

StoredOrder StoredOrder::Load(std::string_view key) {
    const auto json = ParseJson(Prefs::GetString(key));
    StoredOrder order{.amount = std::nullopt, .prize = PrizeFrom(json)};
    const auto amount = json.find("amount");
    // The type is tested before the value is compared. The upper bound keeps the conversion within
    // float: 1e39 is a valid JSON number but leaves the amount empty.
    if (amount != json.end() && amount->is_number() && *amount >= 0 &&
        *amount <= std::numeric_limits<float>::max()) {
        order.amount = amount->get<float>();
    }
    return order;
}

void StoredOrder::Save(std::string_view key, float amount, const Prize& prize) {
    nlohmann::ordered_json json{{"amount", amount}};
    json.update(ToJson(prize));
    Prefs::SetString(key, json.dump());
}

}  // namespace vidovaro
