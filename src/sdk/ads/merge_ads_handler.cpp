/*
 * Passes the game's ad calls on to a list of ad entities and keeps two pieces of state itself: the
 * outcome of the last rewarded video and the start of the interstitial interval. Creation
 * registers the entity and hooks its video reports; the start requests ads, begins the interval
 * and starts the entities. A rewarded video is then followed by its ShowId: reports update the
 * flags, which stay until they are reset or another video starts.
 */
#include "sdk/ads/merge_ads_handler.h"

#include "engine/core/format.h"
#include "platform/log.h"
#include "sdk/ads/banner_helpers.h"
#include "sdk/ads/remote_cfgs.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/bridge/upload_ads_handler.h"

namespace vidovaro {
namespace {

/// Added to the interval at start-up and after an interstitial.
constexpr int kGraceSeconds = 5;

std::int64_t WholeSecondsRunning() {
    return static_cast<std::int64_t>(Time::Elapsed());
}

}  // namespace

void TavrosiAdsEntity::OnInterstitialEnd() {
    // Does nothing when an interstitial ends while no facade is installed.
    if (MergeAdsHandler::bInstalled && MergeAdsHandler::Instance())
        MergeAdsHandler::Instance()->ResetTimer(0);
}

void MergeAdsHandler::OnCreate() {
    if (bInitializedData) return;
    RegisterEntity();
    // Set even if registration failed, since an empty list is a valid state that the loops and
    // searches below cope with.
    bInitializedData = true;
    HideBanner();
}

void MergeAdsHandler::RegisterEntity() {
    // Without the entity every query answers false, so the game goes on without ads.
    try {
        TavrosiUploadAdsHandler& entity = TavrosiUploadAdsHandler::Instance();
        platform::Log("Initialize Fendrake Ads");
        entity.m_OnVideoResult = [self = Handle<MergeAdsHandler>(this)](ShowId show, bool success,
                                                                        bool finished) {
            if (self) self->OnZupVideoResult(show, success, finished);
        };
        // A borrowed pointer: the entity belongs to its own singleton and is not deleted here.
        m_adsList.push_back(&entity);
    } catch (const std::exception& error) {
        platform::Log(Format("Initialize Fendrake Ads Failed {0}", error.what()));
    }
}

void MergeAdsHandler::OnStart() {
    RequestInterstitial();
    RequestRewaredVideo();
    ResetTimer(kGraceSeconds);
    for (TavrosiAdsEntity* entity : m_adsList) entity->StartEntity();
}

void MergeAdsHandler::OnFrame() {
    for (TavrosiAdsEntity* entity : m_adsList) entity->OnUpdate();
}

void MergeAdsHandler::OnPause(bool paused) {
    // An unset hook counts as a game that has not loaded, and the event is then dropped
    // altogether.
    if (!GameHooks::isGameLoaded || !GameHooks::isGameLoaded()) return;
    if (paused && (IsInterstitialShowing() || IsRewaredVideoShowing())) m_pausedDuringAd = true;
    for (TavrosiAdsEntity* entity : m_adsList) entity->OnAppPause(paused);
    // On a pause the first test keeps the exchange from running, so the flag lasts until the
    // resume that uses it up. Coming back from an ad therefore skips the open ad.
    if (!paused && !std::exchange(m_pausedDuringAd, false)) ShowOpenAd();
}

bool MergeAdsHandler::IsRewardBasedVideoLoaded() const {
    return !NoVideo && FindEntity(&TavrosiAdsEntity::IsRewardedVideoLoaded);
}

bool MergeAdsHandler::ShowRewardBasedVideo(bool requestNew, ShowId show) {
    TavrosiAdsEntity* entity = ChooseEntity(SHOW_RV_TYPE, &TavrosiAdsEntity::IsRewardedVideoLoaded);
    if (!entity || !entity->ShowRewardBasedVideo(requestNew, show)) return false;
    m_show = show;
    // Clears what the last show left behind; an old finished flag or SUCCESS would otherwise be
    // read as this show's.
    m_showVideoAddFinished = false;
    m_showingVideoAdd = true;
    m_videoResult = VIDEO_AD_STATUS::WAITTING;
    return true;
}

bool MergeAdsHandler::IsRewaredVideoShowing() const {
    return FindEntity(&TavrosiAdsEntity::IsRewardedVideoShowing) != nullptr;
}

bool MergeAdsHandler::IsRewaredVideoOnScreen() const {
    return FindEntity(&TavrosiAdsEntity::IsRewardedVideoOnScreen) != nullptr;
}

void MergeAdsHandler::ResetRewardedVideoFlags() {
    // A late report that carries the old show's id no longer matches and is ignored.
    m_show = kNoShow;
    m_showVideoAddFinished = false;
    m_showingVideoAdd = false;
    m_videoResult = VIDEO_AD_STATUS::INVALID;
}

void MergeAdsHandler::RequestRewaredVideo() {
    if (NoVideo) return;
    for (TavrosiAdsEntity* entity : m_adsList) {
        if (!entity->IsRewardedVideoLoaded()) entity->RequestRewardBasedVideo();
    }
}

void MergeAdsHandler::OnZupVideoResult(ShowId show, bool success, bool finished) {
    if (show != m_show) return;
    // If success is reported first and the close then comes with success false, the result stays
    // SUCCESS and only the finished flag is added. A success after a failure replaces it.
    if (!IsRewaredVideoShown()) m_videoResult = success ? VIDEO_AD_STATUS::SUCCESS : VIDEO_AD_STATUS::FAILED;
    if (finished) m_showVideoAddFinished = true;
}

void MergeAdsHandler::ResetTimer(int extraDelay) {
    // A delay puts the start in the future. At 100 seconds with a delay of 5 it is 105, so a limit
    // of 30 is reached at 135.
    m_lastAdsTime = WholeSecondsRunning() + extraDelay;
    platform::Log(Format("ResetICount {0} {1}", TavrosiGARemoteCfgs::GetFreqAd(), extraDelay));
}

bool MergeAdsHandler::ShouldShowInsterstitial() const {
    if (!bInitializedData || NoInterstitial) return false;
    // The first interstitial has a limit of its own; the regular one applies once OnShowAd has
    // run.
    const int limit = m_firstAdShown ? TavrosiGARemoteCfgs::GetFreqAd() : TavrosiGARemoteCfgs::GetFirstAd();
    return WholeSecondsRunning() - m_lastAdsTime >= limit;
}

bool MergeAdsHandler::IsInterstitialLoaded() const {
    return !NoInterstitial && FindEntity(&TavrosiAdsEntity::IsInterstitialLoaded);
}

bool MergeAdsHandler::IsInterstitialShowing() const {
    return FindEntity(&TavrosiAdsEntity::IsInterstitialShowing) != nullptr;
}

bool MergeAdsHandler::ShowInterstitial(bool requestNew, bool mustShow) {
    // Tested before everything else, so the flag is used up even by a forced call or by one that
    // was not due yet.
    if (std::exchange(IgnoreInterstitial, false)) return false;
    if (!mustShow && !ShouldShowInsterstitial()) return false;
    // The interval is not restarted here, so a later call can show the ad as soon as one has
    // loaded.
    if (!IsInterstitialLoaded()) {
        if (requestNew) RequestInterstitial();
        return false;
    }
    TavrosiAdsEntity* entity = ChooseEntity(SHOW_I_TYPE, &TavrosiAdsEntity::IsInterstitialLoaded);
    if (!entity || !entity->ShowInterstitial(requestNew)) return false;
    OnShowAd();
    return true;
}

void MergeAdsHandler::RequestInterstitial() {
    if (NoInterstitial) return;
    for (TavrosiAdsEntity* entity : m_adsList) {
        if (!entity->IsInterstitialLoaded()) entity->RequestInterstitial();
    }
}

void MergeAdsHandler::OnFirstPlay() {
    if (std::exchange(m_isFirstPlay, false)) ResetTimer(0);
}

void MergeAdsHandler::OnShowAd() {
    m_firstAdShown = true;
    ResetTimer(kGraceSeconds);
}

void MergeAdsHandler::ShowBanner() {
    if (!bInitializedData || NoBanner) return;
    m_isBannerShowing = true;
    UIBannerPlaceHolder::ShowBanner();
    for (TavrosiAdsEntity* entity : m_adsList) {
        // Stops at the first entity that shows a banner, so one call does not put up two.
        if (entity->ShowBanner()) return;
    }
}

void MergeAdsHandler::HideBanner() {
    m_isBannerShowing = false;
    UIBannerPlaceHolder::HideBanner();
    // Goes to every entity, because which one showed the banner is not recorded.
    for (TavrosiAdsEntity* entity : m_adsList) entity->HideBanner();
}

bool MergeAdsHandler::IsOpenAdLoaded() const {
    return FindEntity(&TavrosiAdsEntity::IsOpenAdLoaded) != nullptr;
}

TavrosiAdsEntity* MergeAdsHandler::GetAds(Ads adsType) const {
    const auto found = std::ranges::find(m_adsList, adsType, &TavrosiAdsEntity::GetAdsType);
    return found == m_adsList.end() ? nullptr : *found;
}

TavrosiAdsEntity* MergeAdsHandler::FindEntity(Query query) const {
    // The algorithm calls the member function through each pointer. The queries are not const,
    // which a const facade allows because the entities are only pointed to.
    const auto found = std::ranges::find_if(m_adsList, query);
    return found == m_adsList.end() ? nullptr : *found;
}

TavrosiAdsEntity* MergeAdsHandler::ChooseEntity(Ads preferred, Query isLoaded) const {
    TavrosiAdsEntity* entity = GetAds(preferred);
    // The preferred kind wins only if it is loaded. If it is absent or has nothing ready, the
    // first loaded entity in list order is taken, and null means that none is.
    return entity && (entity->*isLoaded)() ? entity : FindEntity(isLoaded);
}

}  // namespace vidovaro
