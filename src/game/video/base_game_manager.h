#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "sdk/mediation/show_id.h"

namespace vidovaro {

/// The one gateway through which pages show a rewarded video and learn how it ended.
class BaseGameManager : public Component {
public:
    using OnRewaredCallBack = std::function<void(bool success)>;
    /// Runs in the frame in which the video is counted as watched, so that what it pays, or a promise of it,
    /// is stored with the count: a kill between the two then loses neither.
    using OnWatchedCallBack = std::function<void()>;

    /// No placement, or no extra value.
    static constexpr int kNone = -1;

    static inline Handle<BaseGameManager> I;

    /// True when the request was taken: `callBack` is then called exactly once, shortly after the video
    /// has ended, and `onWatched` before it, if the video counts as watched. The answer is failure when the
    /// video failed to show, or was given up on: a video is waited for as long as it is on screen, but not a
    /// minute beyond that without it. Refused while no video is loaded or another is awaited.
    virtual bool ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack, OnWatchedCallBack onWatched);
    virtual void OnRewared(bool success);

    /// A video was asked for and its answer has not been delivered yet.
    bool IsShowingAds() const { return m_waittingForVideo; }
    int GetVideoAdsPosition() const { return m_videoAdsPosition; }
    int GetVideoAdsExtraData() const { return m_videoAdsExtraData; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Runs the caller's part of the frame of the count, once.
    void NoteWatched();

    /// Each request's show has an id of its own, so that no other show's end is taken for its end.
    static inline ShowId s_lastShow = kNoShow;

    int m_videoAdsPosition = kNone;
    int m_videoAdsExtraData = kNone;
    bool m_waittingForVideo = false;
    bool m_videoStarted = false;
    float m_timeSinceFinished = 0;
    /// While the video is not on screen.
    float m_timeOffScreen = 0;
    OnRewaredCallBack m_rewaredCallBack;
    OnWatchedCallBack m_onWatched;
};

/// Whether the ad facade has a rewarded video ready.
bool IsVideoLoaded();

/// Whether there is a gateway and it waits for a video.
inline bool IsWaitingForVideo() {
    return BaseGameManager::I && BaseGameManager::I->IsShowingAds();
}

}  // namespace vidovaro
