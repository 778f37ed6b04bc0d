#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "sdk/ads/ads_entity.h"

namespace vidovaro {

enum class VIDEO_AD_STATUS { INVALID = -1, WAITTING, FAILED, SUCCESS };

/// The one object through which the game talks about ads. Only rewarded videos are shown in play: pages ask
/// whether one is loaded, and the game manager starts it and polls for its end. Starting the facade starts
/// the SDK.
class MergeAdsHandler final : public Singleton<MergeAdsHandler> {
public:
    using Ads = TavrosiAdsEntity::Ads;

    /// The kind of entity that is asked first.
    static inline Ads SHOW_I_TYPE = Ads::Primary;
    static inline Ads SHOW_RV_TYPE = Ads::Primary;
    /// The placement names of the next interstitial and the next rewarded video.
    static inline std::string InterstitialName = "default";
    static inline std::string RewardedVideoName = "default";

    bool NoBanner = false;
    bool NoVideo = false;
    bool NoInterstitial = false;
    /// Swallows the next ShowInterstitial.
    bool IgnoreInterstitial = false;

    // Rewarded videos

    bool IsRewardBasedVideoLoaded() const;
    /// Starts the show `show`, which the state below is then of. False when no entity starts a video;
    /// nothing changes then, and no end will be reported.
    bool ShowRewardBasedVideo(bool requestNew, ShowId show);
    bool IsRewaredVideoShowing() const;
    /// The video has been reported on screen, and neither its close nor its failure yet.
    bool IsRewaredVideoOnScreen() const;
    /// The video started here has closed or failed. It stays so until the flags are reset.
    bool IsRewaredVideoFinished() const { return m_showingVideoAdd && m_showVideoAddFinished; }
    bool IsRewaredVideoShown() const { return m_videoResult == VIDEO_AD_STATUS::SUCCESS; }
    void ResetRewardedVideoFlags();
    void RequestRewaredVideo();
    /// An entity's report. Only that of the show started last counts here: the late end of one given up on
    /// is the entity's to count, and ends nothing here. A success is never taken back.
    void OnZupVideoResult(ShowId show, bool success, bool finished);

    // Interstitials

    /// Restarts the interval between interstitials, `extraDelay` seconds from now.
    void ResetTimer(int extraDelay);
    /// The interval is over.
    bool ShouldShowInsterstitial() const;
    bool CanShowInterstitial() const { return ShouldShowInsterstitial() && IsInterstitialLoaded(); }
    bool IsInterstitialLoaded() const;
    bool IsInterstitialShowing() const;
    bool ShowInterstitial(bool requestNew, bool mustShow);
    void RequestInterstitial();
    /// Restarts the interval, on the first call only.
    void OnFirstPlay();
    /// Notes that an interstitial has started.
    void OnShowAd();

    // The banner

    void ShowBanner();
    void HideBanner();
    bool IsBannerShowing() const { return m_isBannerShowing; }

    // App-open ads

    /// Refuses: the game shows none.
    bool ShowOpenAd() { return false; }
    bool IsOpenAdLoaded() const;
    bool IsOpenAdShowing() const { return m_isOpenAdShowing; }
    void OnOpenAdShow() {}
    void OnOpenAdClose() { m_isOpenAdShowing = false; }

    /// The first entity of that kind, or null.
    TavrosiAdsEntity* GetAds(Ads adsType) const;
    static Ads GetIShowType() { return SHOW_I_TYPE; }
    static Ads GetIShow() { return SHOW_I_TYPE; }
    static Ads GetRewardedVideoShow() { return SHOW_RV_TYPE; }

private:
    using Query = bool (TavrosiAdsEntity::*)();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    void RegisterEntity();
    /// The first entity that answers `query` with true, or null.
    TavrosiAdsEntity* FindEntity(Query query) const;
    TavrosiAdsEntity* ChooseEntity(Ads preferred, Query isLoaded) const;

    std::vector<TavrosiAdsEntity*> m_adsList;
    bool m_showingVideoAdd = false;
    bool m_showVideoAddFinished = false;
    VIDEO_AD_STATUS m_videoResult = VIDEO_AD_STATUS::INVALID;
    /// The rewarded video started last, until the flags are reset.
    ShowId m_show = kNoShow;
    bool m_firstAdShown = false;
    bool m_isFirstPlay = true;
    bool m_isBannerShowing = false;
    bool m_isOpenAdShowing = false;
    bool m_pausedDuringAd = false;
    /// The start of the interstitial interval, in whole seconds of running time.
    std::int64_t m_lastAdsTime = 0;
};

}  // namespace vidovaro
