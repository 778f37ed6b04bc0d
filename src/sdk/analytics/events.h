#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/log_item.h"
#include "sdk/mediation/mediation_service.h"

namespace vidovaro {
class CallbackInfo;
}

/// The names of the log's events, and the records of the ad events. Any thread may build one.
namespace vidovaro::TavrosiSDKEvent {

inline constexpr std::string_view GAME_START = "game_start";
inline constexpr std::string_view ATTR_ON = "attr_on";
inline constexpr std::string_view HEARTBEAT = "heartbeat";
inline constexpr std::string_view AD_LOAD = "ad_load";
inline constexpr std::string_view AD_LOAD_FAIL = "ad_load_fail";
inline constexpr std::string_view AD_SHOW = "ad_show";
inline constexpr std::string_view AD_CLICK = "ad_click";

/// "reward", "interstitial", "banner" or "appopen".
const char* AdTypeName(TavrosiSDKAdType adtype);

TavrosiSDKLogItem BuildAdLoad(TavrosiSDKAdType adtype, const std::string& unitId);
TavrosiSDKLogItem BuildAdLoadFail(TavrosiSDKAdType adtype, const std::string& unitId, const std::string& code,
                                  const std::string& message);
/// `callbackInfo` may be null in these three.
TavrosiSDKLogItem BuildAdShow(TavrosiSDKAdType adtype, const std::string& unitId,
                              const CallbackInfo* callbackInfo);
TavrosiSDKLogItem BuildAdClick(TavrosiSDKAdType adtype, const std::string& unitId,
                               const CallbackInfo* callbackInfo);
TextMap BuildParamWithCallbackInfo(const CallbackInfo* callbackInfo);

}  // namespace vidovaro::TavrosiSDKEvent
