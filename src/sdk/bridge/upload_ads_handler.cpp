/*
 * Passes show requests on to the mediation adapter and follows each ad through the reports that
 * come back. For rewarded videos every show has an id, which stays in m_unendedShows until its
 * close or failure is reported. That lets a late report of an earlier show be counted and passed
 * on without disturbing the state of the current one. Watched videos are counted here, and the
 * result goes to m_OnVideoResult.
 */
#include "sdk/bridge/upload_ads_handler.h"

#include "engine/core/format.h"
#include "platform/log.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/bridge/upload_sdk_helper.h"
#include "sdk/core/text_fields.h"
#include "sdk/mediation/adapter.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

TavrosiUploadAdsHandler::TavrosiUploadAdsHandler() : TavrosiAdsEntity(Ads::VornelAds) {
    // Hands over `this`, because Instance() must not be entered again while its static object is
    // still being constructed. The helper may keep the pointer but must not call Instance() from
    // here.
    TavrosiUploadSDKHelper::Initialize(this);
}

TavrosiUploadAdsHandler& TavrosiUploadAdsHandler::Instance() {
    static TavrosiUploadAdsHandler instance;
    return instance;
}

bool TavrosiUploadAdsHandler::ShouldGetNewAd(AdStatus status) {
    platform::Log(Format("ShouldGetNewAd {0}", static_cast<int>(status)));
    return status == AdStatus::Invalid || status == AdStatus::FailedToLoad || status == AdStatus::Closed ||
           status == AdStatus::LeavingApplication;
}

bool TavrosiUploadAdsHandler::ShowInterstitial(bool /*requestNew*/) {
    // This check also picks up the placement name, so it has to come before m_interstitialId is
    // used.
    if (!IsInterstitialLoaded()) return false;
    TavrosiSDKAd::Instance().ShowInterstitial(m_interstitialId);
    m_interstitialStatus = AdStatus::Started;
    InterstitialShown = false;
    return true;
}

bool TavrosiUploadAdsHandler::IsInterstitialLoaded() {
    // An empty name keeps the one used before, at first "default".
    if (!MergeAdsHandler::InterstitialName.empty()) m_interstitialId = MergeAdsHandler::InterstitialName;
    return TavrosiSDKAd::Instance().HasInterstitial();
}

bool TavrosiUploadAdsHandler::ShowRewardBasedVideo(bool /*requestNew*/, ShowId show) {
    if (!IsRewardedVideoLoaded()) return false;
    m_show = show;
    // Recorded before the adapter is called: a failure reported from within ShowReward would
    // otherwise find no such show in End and be dropped.
    m_unendedShows.push_back(show);
    m_videoStatus = AdStatus::Started;
    m_videoOnScreen = false;
    TavrosiSDKAd::Instance().ShowReward(m_rewardedVideoId, show);
    return true;
}

bool TavrosiUploadAdsHandler::IsRewardedVideoLoaded() {
    if (!MergeAdsHandler::RewardedVideoName.empty()) m_rewardedVideoId = MergeAdsHandler::RewardedVideoName;
    return TavrosiSDKAd::Instance().HasReward();
}

bool TavrosiUploadAdsHandler::ShowOpenAd() {
    if (!IsOpenAdLoaded()) return false;
    TavrosiSDKAd::Instance().ShowAppOpen("Default");
    return true;
}

bool TavrosiUploadAdsHandler::IsOpenAdLoaded() {
    const bool loaded = TavrosiSDKAd::Instance().HasAppOpen();
    platform::Log(Format("IsOpenAdLoaded {0}", BoolText(loaded)));
    return loaded;
}

bool TavrosiUploadAdsHandler::ShowBanner() {
    TavrosiSDKAd::Instance().ShowOrReShowBanner();
    return true;
}

void TavrosiUploadAdsHandler::HideBanner() {
    TavrosiSDKAd::Instance().HideBanner();
}

void TavrosiUploadAdsHandler::StartEntity() {
    TavrosiUploadSDKHelper::Instance().StartSdk();
}

void TavrosiUploadAdsHandler::OnUpdate() {
    TavrosiUploadSDKHelper::Instance().OnUpdate();
}

void TavrosiUploadAdsHandler::onRewardedVideoAdPlayStart(ShowId show) {
    if (show != m_show) return;
    m_videoStatus = AdStatus::Started;
    m_videoOnScreen = true;
}

void TavrosiUploadAdsHandler::onRewardedVideoAdPlayFail(ShowId show) {
    // A second report of the same end, or one for a show not started here, stops at this point.
    if (!End(show)) return;
    if (show == m_show) {
        if (IsRewardedVideoShowing()) m_videoStatus = AdStatus::Closed;
        m_videoOnScreen = false;
    }
    if (m_OnVideoResult) m_OnVideoResult(show, false, true);
}

void TavrosiUploadAdsHandler::onRewardedVideoClosed(ShowId show, bool isReward) {
    // Suppose show 7 was given up and show 8 is running. A late close of 7 passes here, leaves the
    // status of 8 alone, is counted and is reported as the result of 7; a second close of 7 is
    // ignored.
    if (!End(show)) return;
    if (show == m_show) {
        m_videoStatus = AdStatus::Shown;
        m_videoOnScreen = false;
    }
    // The count goes up first, so that both the hook and the listener below find this video
    // included.
    TavrosiSDKMoreApi::IncShowAdNumber();
    if (GameHooks::onVideoWatched) GameHooks::onVideoWatched();
    if (m_OnVideoResult) m_OnVideoResult(show, isReward, true);
}

bool TavrosiUploadAdsHandler::End(ShowId show) {
    // Removal and test in one step: erase returns how many entries it took out, so only the first
    // call for a show gives true.
    return std::erase(m_unendedShows, show) > 0;
}

void TavrosiUploadAdsHandler::onAppOpenAdShow() {
    if (MergeAdsHandler* ads = MergeAdsHandler::Instance()) ads->OnOpenAdShow();
}

void TavrosiUploadAdsHandler::onAppOpenAdClose() {
    if (MergeAdsHandler* ads = MergeAdsHandler::Instance()) ads->OnOpenAdClose();
}

}  // namespace vidovaro
