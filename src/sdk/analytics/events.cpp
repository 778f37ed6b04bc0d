/*
 * Builds the log records of the ad events. Each builder passes its parameters through WithAd,
 * which adds the mediation type, the unit and the kind of ad, and wraps the result in a record
 * under the event's name. Show and click records start from the details of the callback, when
 * there is one.
 */
#include "sdk/analytics/events.h"

#include "sdk/mediation/adapter.h"

namespace vidovaro::TavrosiSDKEvent {
namespace {

// Takes the map by value and appends, so the entries the caller put in stay in front.
TextMap WithAd(TextMap params, TavrosiSDKAdType adtype, const std::string& unitId) {
    params.emplace_back("mediationType", TavrosiSDKAd::Instance().GetMediationType());
    params.emplace_back("unitId", unitId);
    params.emplace_back("adtype", AdTypeName(adtype));
    return params;
}

}  // namespace

const char* AdTypeName(TavrosiSDKAdType adtype) {
    constexpr const char* kNames[kAdTypeCount] = {"reward", "interstitial", "banner", "appopen"};
    // The enum value is the index, unchecked: the names must keep the order of TavrosiSDKAdType,
    // and a value of kAdTypeCount or more would read past the array.
    return kNames[static_cast<std::size_t>(adtype)];
}

TavrosiSDKLogItem BuildAdLoad(TavrosiSDKAdType adtype, const std::string& unitId) {
    return TavrosiSDKLogItem(AD_LOAD, WithAd({}, adtype, unitId));
}

TavrosiSDKLogItem BuildAdLoadFail(TavrosiSDKAdType adtype, const std::string& unitId, const std::string& code,
                                  const std::string& message) {
    TextMap params = WithAd({}, adtype, unitId);
    params.emplace_back("code", code);
    params.emplace_back("message", message);
    return TavrosiSDKLogItem(AD_LOAD_FAIL, params);
}

TavrosiSDKLogItem BuildAdShow(TavrosiSDKAdType adtype, const std::string& unitId,
                              const CallbackInfo* callbackInfo) {
    return TavrosiSDKLogItem(AD_SHOW, WithAd(BuildParamWithCallbackInfo(callbackInfo), adtype, unitId));
}

TavrosiSDKLogItem BuildAdClick(TavrosiSDKAdType adtype, const std::string& unitId,
                               const CallbackInfo* callbackInfo) {
    return TavrosiSDKLogItem(AD_CLICK, WithAd(BuildParamWithCallbackInfo(callbackInfo), adtype, unitId));
}

TextMap BuildParamWithCallbackInfo(const CallbackInfo* callbackInfo) {
    // With no callback the record still carries the three entries of WithAd.
    if (!callbackInfo) return {};
    // The additional info comes first, and the appends below do not look for a key that is already
    // there.
    TextMap params = callbackInfo->GetAdditionInfo();
    params.emplace_back("network_firm_id", callbackInfo->GetNetworkFirmId());
    params.emplace_back("adsource_id", callbackInfo->GetAdSourceId());
    params.emplace_back("network_placement_id", callbackInfo->GetNetworkPlacement());
    return params;
}

}  // namespace vidovaro::TavrosiSDKEvent
