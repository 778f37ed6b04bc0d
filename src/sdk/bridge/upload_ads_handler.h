#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/ads_entity.h"

namespace vidovaro {

/// The facade's one ad entity: turns its calls into calls of the SDK's mediation adapter, and counts the
/// rewarded videos that were watched.
class TavrosiUploadAdsHandler final : public TavrosiAdsEntity {
public:
    enum class AdStatus {
        Invalid = -1,
        Requesting,
        Loaded,
        FailedToLoad,
        Opened,
        Started,
        Closed,
        Shown,
        LeavingApplication
    };

    /// The interstitial that was started last has come on screen.
    static inline bool InterstitialShown = false;

    /// Hears how each show that was started here ended, once.
    std::function<void(ShowId show, bool success, bool finished)> m_OnVideoResult;

    static TavrosiUploadAdsHandler& Instance();
    static bool ShouldGetNewAd(AdStatus status);

    // The adapter loads by itself, so the requests have nothing to do.
    void RequestInterstitial() override {}
    bool RequestRewardBasedVideo() override { return true; }
    void RequestOpenAd() override {}

    bool ShowInterstitial(bool requestNew) override;
    bool IsInterstitialLoaded() override;
    bool IsInterstitialShowing() override { return m_interstitialStatus == AdStatus::Started; }
    bool ShowRewardBasedVideo(bool requestNew, ShowId show) override;
    bool IsRewardedVideoLoaded() override;
    bool IsRewardedVideoShowing() override { return m_videoStatus == AdStatus::Started; }
    bool IsRewardedVideoOnScreen() override { return m_videoOnScreen; }
    bool ShowOpenAd() override;
    bool IsOpenAdLoaded() override;
    bool IsOpenAdShowing() override { return false; }
    void OnAppPause(bool /*isPaused*/) override {}
    bool ShowBanner() override;
    void HideBanner() override;
    void StartEntity() override;
    void OnUpdate() override;

    // What the bridge hears from the adapter. The status and the place on screen are those of the show that
    // was started last; the end of an earlier one, given up on, is heard but changes neither.
    void onRewardedVideoAdPlayStart(ShowId show);
    void onRewardedVideoAdPlayFail(ShowId show);
    /// Counts a show that was started here as watched, once however often or late its close is reported.
    void onRewardedVideoClosed(ShowId show, bool isReward);
    void onInterstitialAdShow() { InterstitialShown = true; }
    void onInterstitialAdClose() { m_interstitialStatus = AdStatus::Shown; }
    void onAppOpenAdShow();
    void onAppOpenAdClose();

private:
    TavrosiUploadAdsHandler();

    /// Whether `show` was started here and had not ended; it has now.
    bool End(ShowId show);

    AdStatus m_interstitialStatus = AdStatus::Invalid;
    AdStatus m_videoStatus = AdStatus::Invalid;
    /// From the report that the video is displayed to the report of its close or failure.
    bool m_videoOnScreen = false;
    ShowId m_show = kNoShow;
    /// The shows started here whose close or failure has not been reported: the last one, and those given up
    /// on whose end may still come.
    std::vector<ShowId> m_unendedShows;
    /// The placement names that go to the adapter with the next show.
    std::string m_interstitialId = "default";
    std::string m_rewardedVideoId = "default";
};

}  // namespace vidovaro
