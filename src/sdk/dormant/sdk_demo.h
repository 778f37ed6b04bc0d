/*
 * Declares a panel that is its own listener for rewarded, interstitial and app-open ads and logs a
 * line for each event it hears. The listener bases are private, so outside code cannot use the
 * panel as a listener; SetListeners, a member, does the conversions. The adapter does not own the
 * panel, so the registration must end before the panel does.
 */
#pragma once

#include "sdk/dormant/base_demo.h"
#include "sdk/mediation/ad_listeners.h"

namespace vidovaro {

/// Drives the SDK core and its mediation adapter by hand.
class TavrosiSDKDemo final : public TavrosiSDKBaseDemo,
                             private TavrosiSDKRewardedVideoListener,
                             private TavrosiSDKInterstitialAdListener,
                             private TavrosiSDKAppOpenAdListener {
private:
    using UnitId = const std::string&;
    using Ad = const CallbackInfo&;

    void InnerStart() override;
    void OnDestroy() override;

    void Init();
    void AddAdButtons();
    /// A button that writes `log` and then acts.
    void AddCall(std::string name, std::string log, std::function<void()> action);
    static void SetListeners(TavrosiSDKDemo* panel);

    // The events go through AddLog, so they show on the panel but not in the engine's log. Ids and
    // ad details are dropped.
    void onRewardedVideoAdPlayStart(UnitId, ShowId, Ad) override { AddLog("reward video start"); }
    void onRewardedVideoAdPlayFail(UnitId, ShowId, const std::string&, const std::string&) override {
        AddLog("reward video play fail");
    }
    void onRewardedVideoAdPlayClosed(UnitId, ShowId, Ad) override { AddLog("reward video close "); }
    void onRewardedVideoAdPlayClicked(UnitId, ShowId, Ad) override { AddLog("reward video click"); }
    void onRewarded(UnitId, ShowId, Ad) override { AddLog("reward video on reward"); }
    void onInterstitialAdShow(UnitId, Ad) override { AddLog("Interstitial ad show"); }
    void onInterstitialAdClose(UnitId, Ad) override { AddLog("Interstitial close"); }
    void onInterstitialAdClick(UnitId, Ad) override { AddLog("Interstitial ad click"); }
    void onAppOpenAdShow(UnitId, Ad) override { AddLog("AppOpen ad show"); }
    void onAppOpenAdClose(UnitId, Ad) override { AddLog("AppOpen close"); }
    void onAppOpenAdClick(UnitId, Ad) override { AddLog("AppOpen ad click"); }

    // Set by Init and not reset, as OnDestroy is its only reader.
    bool m_isListening = false;
};

}  // namespace vidovaro
