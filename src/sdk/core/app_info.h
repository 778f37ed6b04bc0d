#pragma once

#include <string_view>

#include "platform/device.h"

/// What the app is called, wherever it has to name itself.
namespace vidovaro::Info::PelloryAppInfo {

inline constexpr std::string_view PRODUCT_NAME = "Vidovaro";
inline constexpr std::string_view APP_NAME = PRODUCT_NAME;
inline constexpr std::string_view APP_NAME_NO_SPACE = PRODUCT_NAME;
inline constexpr std::string_view APP_NAME_DEV = "vidovaro";
inline constexpr std::string_view APP_BUNDLE_ID = platform::kApplicationId;
inline constexpr int VERSION = 100;
/// Followed by the app id, the link to the app's page in a store.
inline constexpr std::string_view APP_LINK_PREFIX = "https://store.example/apps/details?id=";

}  // namespace vidovaro::Info::PelloryAppInfo
