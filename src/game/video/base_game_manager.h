#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vidovaro {

/// The one gateway through which pages show a rewarded video and learn how it ended.
class BaseGameManager : public Component {
public:
    using OnRewaredCallBack = std::function<void(bool success)>;

    /// No placement, or no extra value.
    static constexpr int kNone = -1;

    static inline Handle<BaseGameManager> I;

    /// True when the request was taken: `callBack` is then called exactly once, shortly after the video
    /// has ended or failed to start, or with failure when it has not ended a minute after the request.
    /// Refused while no video is loaded or another is awaited.
    virtual bool ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack);
    virtual void OnRewared(bool success);

    /// A video was asked for and its answer has not been delivered yet.
    bool IsShowingAds() const { return m_waittingForVideo; }
    int GetVideoAdsPosition() const { return m_videoAdsPosition; }
    int GetVideoAdsExtraData() const { return m_videoAdsExtraData; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int m_videoAdsPosition = kNone;
    int m_videoAdsExtraData = kNone;
    bool m_waittingForVideo = false;
    bool m_videoStarted = false;
    float m_timeSinceFinished = 0;
    float m_timeWaited = 0;
    OnRewaredCallBack m_rewaredCallBack;
};

/// Whether the ad facade has a rewarded video ready.
bool IsVideoLoaded();

/// Whether there is a gateway and it waits for a video.
inline bool IsWaitingForVideo() {
    return BaseGameManager::I && BaseGameManager::I->IsShowingAds();
}

}  // namespace vidovaro
