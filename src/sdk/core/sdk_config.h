#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/mediation/mediation_service.h"

namespace vidovaro {

/// What the SDK core starts with.
struct TavrosiSDKConfig {
    std::string gameName;
    std::string attributionAppKey;
    std::string mediationKey;
    std::string rewardPlacementId;
    std::string interstitialPlacementId;
    std::string bannePlacementId;
    std::string appopenPlacementId;
    bool debug = false;
    BannerPosition pos = BannerPosition::BottomCenter;

    /// Decodes the seven texts: Base64 of UTF-8 whose first character, less '0', is added to every later
    /// one, giving fields separated by '#'. Nothing for any other text, or for fewer than seven fields.
    static std::optional<TavrosiSDKConfig> build(std::string_view encoded, bool debug, BannerPosition pos);
    /// Decodes the setting of that name. An unreadable one is reported and gives empty texts, with which
    /// the SDK runs without ads.
    static TavrosiSDKConfig FromSetting(const std::string& name, bool debug);
};

}  // namespace vidovaro
