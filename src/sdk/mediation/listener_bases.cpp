/*
 * Carries ad events outwards in up to three steps: a debug line, a log record and a call of the
 * game's listener. The first two run on the thread that reports the event; the listener of a
 * full-screen ad is called later through DeliverNextFrame, a banner's directly. Loads, load
 * failures, shows and clicks make log records, whereas closes, rewards and failed shows leave only
 * the debug line. Logging comes before delivery, so it does not depend on whether a listener is
 * set.
 */
#include "sdk/mediation/listener_bases.h"

#include "engine/core/format.h"
#include "sdk/analytics/events.h"
#include "sdk/core/sdk.h"
#include "sdk/core/sdk_base.h"

namespace vidovaro {

void AdEventLog::OnLoaded(const std::string& unitId) const {
    Trace("loaded", unitId);
    TavrosiSDK::Log(TavrosiSDKEvent::BuildAdLoad(m_kind, unitId));
}

// Ends at the log: no listener hears of loads from here. The code and message go into the record
// but not into the debug line.
void AdEventLog::OnLoadFailed(const std::string& unitId, const std::string& code,
                              const std::string& message) const {
    Trace("failed to load", unitId);
    TavrosiSDK::Log(TavrosiSDKEvent::BuildAdLoadFail(m_kind, unitId, code, message));
}

// With the class name BaseRewardListener, the event "closed" and the unit id u1, the line reads
// [BaseRewardListener]closed u1.
void AdEventLog::Trace(std::string_view event, const std::string& unitId) const {
    TavrosiSDKBase::Log(Format("[{0}]{1} {2}", m_className, event, unitId));
}

// The record is built from the address of the caller's info, which must therefore exist until this
// call returns.
void AdEventLog::LogShow(const std::string& unitId, const CallbackInfo& info) const {
    Trace("shown", unitId);
    TavrosiSDK::Log(TavrosiSDKEvent::BuildAdShow(m_kind, unitId, &info));
}

void AdEventLog::LogClick(const std::string& unitId, const CallbackInfo& info) const {
    Trace("clicked", unitId);
    TavrosiSDK::Log(TavrosiSDKEvent::BuildAdClick(m_kind, unitId, &info));
}

void AdEventLog::RunNextFrame(std::function<void()> action) {
    // The outer call only gets onto the main thread; the task that it runs there queues the action
    // afresh, which puts it off by a further frame. With a single call the action would run in the
    // frame that it reaches first.
    TavrosiSDKBase::RunOnMainThread(
        [action = std::move(action)] { TavrosiSDKBase::RunOnMainThread(action); });
}

void BaseRewardListener::onRewardedVideoAdPlayStart(const std::string& unitId, ShowId show,
                                                    const MediationCallback& info) const {
    LogShow(unitId, info);
    DeliverNextFrame(&TavrosiSDKRewardedVideoListener::onRewardedVideoAdPlayStart, unitId, show, info);
}

// Unlike the failed shows of interstitial and app-open ads, this one reaches the listener, along
// with the show id, code and message.
void BaseRewardListener::onRewardedVideoAdPlayFail(const std::string& unitId, ShowId show,
                                                   const std::string& code,
                                                   const std::string& message) const {
    Trace("failed to show", unitId);
    DeliverNextFrame(&TavrosiSDKRewardedVideoListener::onRewardedVideoAdPlayFail, unitId, show, code,
                     message);
}

void BaseRewardListener::onRewardedVideoAdPlayClosed(const std::string& unitId, ShowId show,
                                                     const MediationCallback& info) const {
    Trace("closed", unitId);
    DeliverNextFrame(&TavrosiSDKRewardedVideoListener::onRewardedVideoAdPlayClosed, unitId, show, info);
}

void BaseRewardListener::onRewardedVideoAdPlayClicked(const std::string& unitId, ShowId show,
                                                      const MediationCallback& info) const {
    LogClick(unitId, info);
    DeliverNextFrame(&TavrosiSDKRewardedVideoListener::onRewardedVideoAdPlayClicked, unitId, show, info);
}

void BaseRewardListener::onRewarded(const std::string& unitId, ShowId show,
                                    const MediationCallback& info) const {
    Trace("rewarded", unitId);
    DeliverNextFrame(&TavrosiSDKRewardedVideoListener::onRewarded, unitId, show, info);
}

void BaseIntersitialListener::onInterstitialAdShow(const std::string& unitId,
                                                   const MediationCallback& info) const {
    LogShow(unitId, info);
    DeliverNextFrame(&TavrosiSDKInterstitialAdListener::onInterstitialAdShow, unitId, info);
}

// Stops at the debug line: the listener gets no call, and so hears of no end of the show from
// here.
void BaseIntersitialListener::onInterstitialAdFailedToShow(const std::string& unitId) const {
    Trace("failed to show", unitId);
}

void BaseIntersitialListener::onInterstitialAdClose(const std::string& unitId,
                                                    const MediationCallback& info) const {
    Trace("closed", unitId);
    DeliverNextFrame(&TavrosiSDKInterstitialAdListener::onInterstitialAdClose, unitId, info);
}

void BaseIntersitialListener::onInterstitialAdClick(const std::string& unitId,
                                                    const MediationCallback& info) const {
    LogClick(unitId, info);
    DeliverNextFrame(&TavrosiSDKInterstitialAdListener::onInterstitialAdClick, unitId, info);
}

void BaseBannerListener::onAdImpress(const std::string& unitId, const MediationCallback& info) const {
    LogShow(unitId, info);
    // Runs the listener before returning and hands it the caller's own info, where the deferred
    // route would make a copy.
    Deliver(&TavrosiSDKBannerAdListener::onAdImpress, unitId, info);
}

void BaseBannerListener::onAdClick(const std::string& unitId, const MediationCallback& info) const {
    LogClick(unitId, info);
    Deliver(&TavrosiSDKBannerAdListener::onAdClick, unitId, info);
}

void BaseAppOpenListener::onAppOpenAdShow(const std::string& unitId, const MediationCallback& info) const {
    LogShow(unitId, info);
    DeliverNextFrame(&TavrosiSDKAppOpenAdListener::onAppOpenAdShow, unitId, info);
}

// As with a failed interstitial show, nothing goes on to the listener.
void BaseAppOpenListener::onAppOpenAdFailedToShow(const std::string& unitId) const {
    Trace("failed to show", unitId);
}

void BaseAppOpenListener::onAppOpenAdClose(const std::string& unitId, const MediationCallback& info) const {
    Trace("closed", unitId);
    DeliverNextFrame(&TavrosiSDKAppOpenAdListener::onAppOpenAdClose, unitId, info);
}

void BaseAppOpenListener::onAppOpenAdClick(const std::string& unitId, const MediationCallback& info) const {
    LogClick(unitId, info);
    DeliverNextFrame(&TavrosiSDKAppOpenAdListener::onAppOpenAdClick, unitId, info);
}

}  // namespace vidovaro
