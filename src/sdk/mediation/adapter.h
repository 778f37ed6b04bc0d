#pragma once

#include <string>
#include <string_view>

#include "sdk/core/json_text.h"
#include "sdk/mediation/ad_listeners.h"

namespace vidovaro {

struct TavrosiSDKConfig;

/// The SDK's view of ad mediation. Ads load by themselves; the game only asks for them and shows them.
class AdapterInterface {
public:
    virtual ~AdapterInterface() = default;

    virtual std::string GetMediationType() const = 0;
    virtual std::string GetMediationVersion() const = 0;
    virtual void Init(const TavrosiSDKConfig& config) = 0;
    /// Once a frame.
    virtual void UpdateAdapter() {}
    virtual void OnAppPause(bool /*isPaused*/) {}

    /// Each replaces the listener of its kind, and does not own it; null removes it.
    virtual void SetTavrosiSDKRewardedVideoListener(TavrosiSDKRewardedVideoListener* listener) = 0;
    virtual void SetTavrosiSDKInterstitialAdListener(TavrosiSDKInterstitialAdListener* listener) = 0;
    virtual void SetTavrosiSDKBannerAdListener(TavrosiSDKBannerAdListener* listener) = 0;
    virtual void SetTavrosiSDKAppOpenAdListener(TavrosiSDKAppOpenAdListener* listener) = 0;

    /// `adEntry` names the place in the game that asks. It does not choose the ad.
    virtual bool HasReward() const = 0;
    /// Every event of the show reaches the rewarded-video listener with `show`.
    virtual void ShowReward(std::string_view adEntry, ShowId show) = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void ShowInterstitial(std::string_view adEntry) = 0;
    virtual void ShowOrReShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual bool HasAppOpen() const = 0;
    virtual void ShowAppOpen(std::string_view adEntry) = 0;

    /// "SUCCESS" or "FAILED" for each of "reward", "inter", "banner" and "appopen".
    virtual TextMap GetLoadingStatusSummary() const = 0;
};

namespace TavrosiSDKAd {

/// The one adapter, made on first use.
AdapterInterface& Instance();

}  // namespace TavrosiSDKAd
}  // namespace vidovaro
