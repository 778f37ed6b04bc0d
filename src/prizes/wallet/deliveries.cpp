/*
 * Keeps a short history of granted prizes as one JSON array in the prefs and turns it into ticker
 * lines. Note writes the whole array anew with the latest prize in front, and Latest and
 * TickerLines keep that order.
 */
#include "prizes/wallet/deliveries.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/prefs.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/prize_json.h"

namespace vidovaro::Deliveries {
namespace {

constexpr std::string_view kKey = "ZUP_Q_DELIVERIES";
constexpr std::size_t kKept = 10;

}  // namespace

void Note(const Prize& prize) {
    if (prize.IsEmpty()) return;
    auto list = nlohmann::ordered_json::array({ToJson(prize)});
    for (const Prize& earlier : Latest()) {
        // The new prize counts towards the ten, so with ten stored already the oldest one drops
        // out.
        if (list.size() < kKept) list.push_back(ToJson(earlier));
    }
    Prefs::SetString(kKey, list.dump());
}

std::vector<Prize> Latest() {
    const auto list = ParseJson(Prefs::GetString(kKey));
    std::vector<Prize> prizes;
    // Anything but an array counts as no history, and the next Note then starts a fresh one.
    if (!list.is_array()) return prizes;
    for (const auto& entry : list) {
        const auto prize = PrizeFrom(entry);
        if (prize && prizes.size() < kKept) prizes.push_back(*prize);
    }
    return prizes;
}

std::vector<std::string> TickerLines() {
    std::vector<std::string> lines;
    for (const Prize& prize : Latest())
        lines.push_back(Localised("MENU_TICKER_DELIVERED_FORMAT", prize.GetText()));
    return lines;
}

}  // namespace vidovaro::Deliveries
