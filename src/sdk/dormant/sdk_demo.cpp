/*
 * Binds buttons to the SDK core and the one mediation adapter, so that their calls can be tried by
 * hand. Init registers the panel as a listener and then starts the core; from then on ad events
 * come back as log lines through the panel's listener overrides. OnDestroy ends the registration,
 * because the adapter is given a plain pointer to the panel.
 */
#include "sdk/dormant/sdk_demo.h"

#include "engine/core/format.h"
#include "sdk/core/sdk.h"
#include "sdk/core/text_fields.h"
#include "sdk/mediation/adapter.h"

namespace vidovaro {
namespace {

constexpr const char* kAdEntry = "wheel";

AdapterInterface& Adapter() {
    return TavrosiSDKAd::Instance();
}

}  // namespace

void TavrosiSDKDemo::InnerStart() {
    AddButtion("Init", [this] { Init(); });
    AddAdButtons();
    AddCall("testLog", "call testLog ", [] {
        TavrosiSDK::Log("test_event", {{"paramA", "valueA"}, {"paramB", "valueB"}});
    });
    AddButtion("printAttribution", [this] {
        const auto& info = TavrosiSDK::GetAttributionInfo();
        GuiLog(info ? "info " + info->ToJson() : "info is null");
    });
    AddButtion("pringLoaddingStatus",
               [this] { GuiLog("info " + ToJsonText(Adapter().GetLoadingStatusSummary())); });
}

void TavrosiSDKDemo::AddAdButtons() {
    AddButtion("hasReward",
               [this] { GuiLog(Format("call hasRewardedVideo {0}", BoolText(Adapter().HasReward()))); });
    AddCall("showRewardVideoAd", "call showRewardVideoAd ", [] { Adapter().ShowReward(kAdEntry, kNoShow); });
    AddButtion("hasInterstitial", [this] {
        GuiLog(Format("call hasInterstitial {0} ", BoolText(Adapter().HasInterstitial())));
    });
    AddCall("showInterstitialAd", "call showInterstitialAd ", [] { Adapter().ShowInterstitial(kAdEntry); });
    AddCall("showBannerAdTop", "call showBannerAd top", [] { Adapter().ShowOrReShowBanner(); });
    AddCall("showBannerAdBottom", "call showBannerAd bottom", [] { Adapter().ShowOrReShowBanner(); });
    AddCall("hideBannerAd", "call hideBannerAd", [] { Adapter().HideBanner(); });
    AddCall("removeBannerAd", "call removeBannerAd", [] { Adapter().RemoveBanner(); });
    AddButtion("hasAppOpen",
               [this] { GuiLog(Format("call hasAppOpen {0} ", BoolText(Adapter().HasAppOpen()))); });
    AddCall("showAppOpenAd", "call showAppOpenAd ", [] { Adapter().ShowAppOpen(kAdEntry); });
}

// The line is logged before the action runs, so events that the action sets off at once are logged
// after it.
void TavrosiSDKDemo::AddCall(std::string name, std::string log, std::function<void()> action) {
    AddButtion(std::move(name), [this, log = std::move(log), action = std::move(action)] {
        GuiLog(log);
        action();
    });
}

void TavrosiSDKDemo::Init() {
    // This listener holds a handle, so OnDestroy need not remove it: it does nothing once the
    // panel is gone.
    TavrosiSDK::SetAttributionInfoListener(
        [self = Handle<TavrosiSDKDemo>(this)](const AttributionInfo& info) {
            if (self) self->GuiLog("get Attribution  " + info.ToJson());
        });
    // Set before the core starts, so that early ad events are not missed.
    SetListeners(this);
    m_isListening = true;
    StartSdkCore();
}

void TavrosiSDKDemo::OnDestroy() {
    // Only a panel that ran Init clears the listeners; otherwise closing it would remove those set
    // by something else.
    if (m_isListening) SetListeners(nullptr);
}

// Null clears all three kinds at once.
void TavrosiSDKDemo::SetListeners(TavrosiSDKDemo* panel) {
    Adapter().SetTavrosiSDKRewardedVideoListener(panel);
    Adapter().SetTavrosiSDKInterstitialAdListener(panel);
    Adapter().SetTavrosiSDKAppOpenAdListener(panel);
}

}  // namespace vidovaro
