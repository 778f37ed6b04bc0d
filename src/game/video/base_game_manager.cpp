#include "game/video/base_game_manager.h"

#include "sdk/ads/merge_ads_handler.h"

namespace vidovaro {

namespace {

/// Lets the game come back into view before a page is told how the video ended.
constexpr float kAnswerDelay = 0.1f;

/// A video comes on screen within moments of being asked for, and is reported ended as it leaves it. One
/// that is a minute off screen without an end never will end: the game goes on without it. One that is on
/// screen is the player's to watch for as long as they like.
constexpr float kGiveUpSeconds = 60;

}  // namespace

bool IsVideoLoaded() {
    MergeAdsHandler* ads = MergeAdsHandler::Instance();
    return ads && ads->IsRewardBasedVideoLoaded();
}

void BaseGameManager::OnCreate() {
    I = this;
}

bool BaseGameManager::ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack,
                                   OnWatchedCallBack onWatched) {
    if (m_waittingForVideo || !IsVideoLoaded()) return false;
    m_rewaredCallBack = std::move(callBack);
    m_onWatched = std::move(onWatched);
    m_videoAdsPosition = p;
    m_videoAdsExtraData = extraData;
    m_timeSinceFinished = m_timeOffScreen = 0;
    m_waittingForVideo = true;
    m_videoStarted = MergeAdsHandler::Instance()->ShowRewardBasedVideo(false, ++s_lastShow);
    return true;
}

void BaseGameManager::OnFrame() {
    if (!m_waittingForVideo) return;
    MergeAdsHandler& ads = *MergeAdsHandler::Instance();
    if (m_videoStarted && !ads.IsRewaredVideoFinished()) {
        m_timeSinceFinished = 0;
        m_timeOffScreen = ads.IsRewaredVideoOnScreen() ? 0 : m_timeOffScreen + Time::UnscaledDelta();
        // Its end, should it come after all, is counted as watched but ends no later show.
        if (m_timeOffScreen >= kGiveUpSeconds) OnRewared(false);
        return;
    }
    // The facade hears of the end in the frame in which the video is counted.
    if (m_videoStarted && ads.IsRewaredVideoShown()) NoteWatched();
    if (m_timeSinceFinished >= kAnswerDelay) {
        OnRewared(m_videoStarted && ads.IsRewaredVideoShown());
    } else {
        m_timeSinceFinished += Time::Delta();
    }
}

void BaseGameManager::NoteWatched() {
    if (const OnWatchedCallBack onWatched = std::exchange(m_onWatched, nullptr)) onWatched();
}

void BaseGameManager::OnRewared(bool success) {
    if (success) NoteWatched();
    m_onWatched = nullptr;
    m_videoAdsPosition = m_videoAdsExtraData = kNone;
    m_waittingForVideo = false;
    MergeAdsHandler& ads = *MergeAdsHandler::Instance();
    ads.ResetRewardedVideoFlags();
    ads.RequestRewaredVideo();
    ads.ResetTimer(0);
    // Taken out first, because the callback may ask for the next video.
    if (const OnRewaredCallBack callBack = std::exchange(m_rewaredCallBack, nullptr)) callBack(success);
}

}  // namespace vidovaro
