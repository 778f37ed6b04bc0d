/*
 * Reads the mall's tuning into one MallCatalogue, from which the mall's pages are built. Names are
 * localised and icons loaded here, so a bundle holds finished text and a sprite rather than keys.
 */
#include "content/mall/catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/prize_json.h"

namespace vidovaro::content {

MallCatalogue MallCatalogue::Load() {
    const auto& json = Tuning("mall");
    MallCatalogue catalogue{.bundles = {},
                            .pendingTime = std::chrono::minutes(json.at("pendingMinutes").get<int>()),
                            .deliveryTime = std::chrono::minutes(json.at("deliveryMinutes").get<int>())};
    for (const auto& bundle : json.at("bundles")) {
        // A missing field makes at() throw, and value() throws when PrizeFrom yields no prize, so
        // a malformed bundle stops the load instead of being skipped.
        catalogue.bundles.push_back({.m_name = Localised(bundle.at("name").get<std::string>()),
                                     .m_currency = ParseCurrency(bundle.at("currency").get<std::string>()),
                                     .m_index = bundle.at("item"),
                                     .m_icon = Sprite::Load(bundle.at("icon").get<std::string>()),
                                     .m_prize = PrizeFrom(bundle).value()});
    }
    return catalogue;
}

}  // namespace vidovaro::content
