#include "game/video/base_game_manager.h"

#include "sdk/ads/merge_ads_handler.h"

namespace vidovaro {

namespace {

/// Lets the game come back into view before a page is told how the video ended.
constexpr float kAnswerDelay = 0.1f;

/// The game's videos may be closed after five seconds, and videos of any kind last well under a minute. One
/// that has not ended a minute after it was asked for never will: the game goes on without it.
constexpr float kGiveUpSeconds = 60;

}  // namespace

bool IsVideoLoaded() {
    MergeAdsHandler* ads = MergeAdsHandler::Instance();
    return ads && ads->IsRewardBasedVideoLoaded();
}

void BaseGameManager::OnCreate() {
    I = this;
}

bool BaseGameManager::ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack) {
    if (m_waittingForVideo || !IsVideoLoaded()) return false;
    m_rewaredCallBack = std::move(callBack);
    m_videoAdsPosition = p;
    m_videoAdsExtraData = extraData;
    m_timeSinceFinished = m_timeWaited = 0;
    m_waittingForVideo = true;
    m_videoStarted = MergeAdsHandler::Instance()->ShowRewardBasedVideo(false);
    return true;
}

void BaseGameManager::OnFrame() {
    if (!m_waittingForVideo) return;
    MergeAdsHandler& ads = *MergeAdsHandler::Instance();
    m_timeWaited += Time::UnscaledDelta();
    if (m_videoStarted && !ads.IsRewaredVideoFinished()) {
        m_timeSinceFinished = 0;
        // Its end, should it come after all, finds the facade reset and no one waiting.
        if (m_timeWaited >= kGiveUpSeconds) OnRewared(false);
    } else if (m_timeSinceFinished >= kAnswerDelay) {
        OnRewared(m_videoStarted && ads.IsRewaredVideoShown());
    } else {
        m_timeSinceFinished += Time::Delta();
    }
}

void BaseGameManager::OnRewared(bool success) {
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
