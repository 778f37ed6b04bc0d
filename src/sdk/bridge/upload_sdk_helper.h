#pragma once

#include <string>

#include "sdk/mediation/ad_listeners.h"

namespace vidovaro {

class TavrosiUploadAdsHandler;

/// Joins the game to the SDK: creates the SDK's object, starts the core and then the reward rules, and passes
/// ad events on to the facade's entity. It reaches the game through GameHooks.
class TavrosiUploadSDKHelper final : private TavrosiSDKRewardedVideoListener,
                                     private TavrosiSDKInterstitialAdListener,
                                     private TavrosiSDKBannerAdListener,
                                     private TavrosiSDKAppOpenAdListener {
public:
    /// The first use creates the object "ZupUploadSDKHelper", which counts the launch.
    static TavrosiUploadSDKHelper& Instance();
    /// Instance, with `adsHandler` bound unless it is null.
    static TavrosiUploadSDKHelper& Initialize(TavrosiUploadAdsHandler* adsHandler = nullptr);

    void SetAdsHandler(TavrosiUploadAdsHandler* adsHandler) { m_adsHandler = adsHandler; }
    /// Starts the core with the setting "startupConfig", and the reward rules once the core is up.
    void StartSdk();
    /// Once a frame.
    void OnUpdate();
    void SetAttributionInfoListener();

private:
    TavrosiUploadSDKHelper();

    void onRewardedVideoAdPlayStart(const std::string& unitId, ShowId show, const CallbackInfo&) override;
    void onRewardedVideoAdPlayFail(const std::string& unitId, ShowId show, const std::string&,
                                   const std::string&) override;
    void onRewardedVideoAdPlayClosed(const std::string& unitId, ShowId show, const CallbackInfo&) override;
    void onRewardedVideoAdPlayClicked(const std::string& unitId, ShowId show, const CallbackInfo&) override;
    void onInterstitialAdShow(const std::string& unitId, const CallbackInfo&) override;
    void onInterstitialAdClose(const std::string& unitId, const CallbackInfo&) override;
    void onInterstitialAdClick(const std::string& unitId, const CallbackInfo&) override;
    void onAppOpenAdShow(const std::string& unitId, const CallbackInfo&) override;
    void onAppOpenAdClose(const std::string& unitId, const CallbackInfo&) override;
    void onAppOpenAdClick(const std::string& unitId, const CallbackInfo&) override;

    TavrosiUploadAdsHandler* m_adsHandler = nullptr;
    bool m_isAttSet = false;
    unsigned m_counter = 0;
};

}  // namespace vidovaro
