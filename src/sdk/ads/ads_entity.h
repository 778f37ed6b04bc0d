#pragma once

#include "sdk/mediation/show_id.h"

namespace vidovaro {

/// One ad network, as the ad facade sees it.
class TavrosiAdsEntity {
public:
    /// Values 1 to 4 are reserved for other networks.
    enum class Ads { Invalid = -1, Primary = 0, Quobrast = 5, Fendrake = 6, VornelAds = 7 };

    explicit TavrosiAdsEntity(Ads adsType) : m_adsType(adsType) {}
    virtual ~TavrosiAdsEntity() = default;

    virtual void RequestInterstitial() = 0;
    virtual bool ShowInterstitial(bool requestNew) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual bool IsInterstitialShowing() = 0;
    virtual bool RequestRewardBasedVideo() = 0;
    /// The show's results are reported with `show`.
    virtual bool ShowRewardBasedVideo(bool requestNew, ShowId show) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual bool IsRewardedVideoShowing() = 0;
    /// The video that was started last has come on screen and has not left it.
    virtual bool IsRewardedVideoOnScreen() = 0;
    virtual void RequestOpenAd() = 0;
    virtual bool ShowOpenAd() = 0;
    virtual bool IsOpenAdLoaded() = 0;
    virtual bool IsOpenAdShowing() = 0;
    virtual void OnAppPause(bool isPaused) = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StartEntity() = 0;
    virtual void OnUpdate() = 0;

    /// Restarts the facade's interstitial interval.
    void OnInterstitialEnd();
    Ads GetAdsType() const { return m_adsType; }

private:
    Ads m_adsType;
};

}  // namespace vidovaro
