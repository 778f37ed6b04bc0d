#pragma once

#include <string>

#include "sdk/core/json_text.h"
#include "sdk/mediation/show_id.h"

namespace vidovaro {

/// Which network filled an ad.
class CallbackInfo {
public:
    virtual ~CallbackInfo() = default;

    virtual std::string GetNetworkFirmId() const = 0;
    virtual std::string GetNetworkPlacement() const = 0;
    virtual std::string GetAdSourceId() const = 0;
    virtual TextMap GetAdditionInfo() const = 0;
};

// What the game hears of each kind of ad. The first argument is always the ad unit id; the rewarded video's
// second is the show that the event is of (the id it was shown with). All but the banner's listener are
// called on the main thread, a frame after the event has reached it.

class TavrosiSDKRewardedVideoListener {
public:
    virtual ~TavrosiSDKRewardedVideoListener() = default;

    virtual void onRewardedVideoAdPlayStart(const std::string&, ShowId, const CallbackInfo&) {}
    virtual void onRewardedVideoAdPlayFail(const std::string&, ShowId, const std::string& /*code*/,
                                           const std::string& /*message*/) {}
    virtual void onRewardedVideoAdPlayClosed(const std::string&, ShowId, const CallbackInfo&) {}
    virtual void onRewardedVideoAdPlayClicked(const std::string&, ShowId, const CallbackInfo&) {}
    virtual void onRewarded(const std::string&, ShowId, const CallbackInfo&) {}
};

class TavrosiSDKInterstitialAdListener {
public:
    virtual ~TavrosiSDKInterstitialAdListener() = default;

    virtual void onInterstitialAdShow(const std::string&, const CallbackInfo&) {}
    virtual void onInterstitialAdClose(const std::string&, const CallbackInfo&) {}
    virtual void onInterstitialAdClick(const std::string&, const CallbackInfo&) {}
};

class TavrosiSDKBannerAdListener {
public:
    virtual ~TavrosiSDKBannerAdListener() = default;

    virtual void onAdImpress(const std::string&, const CallbackInfo&) {}
    virtual void onAdClick(const std::string&, const CallbackInfo&) {}
};

class TavrosiSDKAppOpenAdListener {
public:
    virtual ~TavrosiSDKAppOpenAdListener() = default;

    virtual void onAppOpenAdShow(const std::string&, const CallbackInfo&) {}
    virtual void onAppOpenAdClose(const std::string&, const CallbackInfo&) {}
    virtual void onAppOpenAdClick(const std::string&, const CallbackInfo&) {}
};

}  // namespace vidovaro
