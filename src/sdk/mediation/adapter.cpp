/*
 * Joins the SDK's ad interface to the plugged-in mediation service, with one controller for each
 * kind of ad. Init configures the service and waits for its callback; only then does
 * SetUpControllers hand each controller the service and its placement id. Until that point the Has
 * calls return false and the Show calls do nothing, so the game need not wait before calling them.
 * Listeners go straight to the controllers' events and can be set before Init.
 */
#include "sdk/mediation/adapter.h"

#include "sdk/core/outside_services.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/sdk_config.h"
#include "sdk/mediation/controllers.h"

namespace vidovaro {
namespace {

const char* LoadingStatus(bool loaded) {
    return loaded ? "SUCCESS" : "FAILED";
}

/// The adapter over the plugged-in MediationService: one controller per kind of ad.
class MediationAdapter final : public AdapterInterface {
public:
    std::string GetMediationType() const override {
        return OutsideServices::mediation ? OutsideServices::mediation->Name() : "";
    }
    std::string GetMediationVersion() const override { return GetMediationType() + "-TavrosiSDK"; }

    void Init(const TavrosiSDKConfig& config) override {
        MediationService* service = OutsideServices::mediation;
        // Without a service or a key this stops before any controller is set up, which leaves
        // every kind of ad off.
        if (!service || config.mediationKey.empty())
            return TavrosiSDKBase::Log("no mediation: ads are skipped");

        service->SetSdkKey(config.mediationKey);
        service->SetVerboseLogging(config.debug);
        // The callback may run after Init has returned, so config is captured by value and not
        // through the caller's reference. The set-up itself is moved to the main thread.
        service->Initialize([this, service, config] {
            TavrosiSDKBase::RunOnMainThread([this, service, config] { SetUpControllers(*service, config); });
        });
    }

    void SetTavrosiSDKRewardedVideoListener(TavrosiSDKRewardedVideoListener* listener) override {
        m_rewardCon.events.SetListener(listener);
    }
    void SetTavrosiSDKInterstitialAdListener(TavrosiSDKInterstitialAdListener* listener) override {
        m_interCon.events.SetListener(listener);
    }
    void SetTavrosiSDKBannerAdListener(TavrosiSDKBannerAdListener* listener) override {
        m_bannerCon.events.SetListener(listener);
    }
    void SetTavrosiSDKAppOpenAdListener(TavrosiSDKAppOpenAdListener* listener) override {
        m_appopenCon.events.SetListener(listener);
    }

    bool HasReward() const override { return m_rewardCon.IsReady(); }
    void ShowReward(std::string_view /*adEntry*/, ShowId show) override { m_rewardCon.Show(show); }
    bool HasInterstitial() const override { return m_interCon.IsReady(); }
    void ShowInterstitial(std::string_view /*adEntry*/) override { m_interCon.Show(); }
    void ShowOrReShowBanner() override { m_bannerCon.SetVisible(true); }
    void HideBanner() override { m_bannerCon.SetVisible(false); }
    // The same as hiding: the banner stays created, so ShowOrReShowBanner can bring it back.
    void RemoveBanner() override { m_bannerCon.SetVisible(false); }
    bool HasAppOpen() const override { return m_appopenCon.IsReady(); }
    void ShowAppOpen(std::string_view /*adEntry*/) override { m_appopenCon.Show(); }

    // The banner has no ready check and reads SUCCESS whatever its state. With only a rewarded
    // video loaded, "inter" and "appopen" read FAILED.
    TextMap GetLoadingStatusSummary() const override {
        return {{"reward", LoadingStatus(HasReward())},
                {"inter", LoadingStatus(HasInterstitial())},
                {"banner", LoadingStatus(true)},
                {"appopen", LoadingStatus(HasAppOpen())}};
    }

private:
    // A controller ignores an unusable placement id, so an empty one turns off its own kind and
    // leaves the others working.
    void SetUpControllers(MediationService& service, const TavrosiSDKConfig& config) {
        TavrosiSDKBase::Log("mediation is initialised");
        if (config.debug) service.ShowDebugger();
        m_rewardCon.Init(service, config.rewardPlacementId);
        m_interCon.Init(service, config.interstitialPlacementId);
        m_bannerCon.Init(service, config.bannePlacementId, config.pos);
        m_appopenCon.Init(service, config.appopenPlacementId);
        TavrosiSDKBase::Log("the ad kinds are set up");
    }

    MediationRewardController m_rewardCon;
    MediationInterController m_interCon;
    MediationBannerController m_bannerCon;
    MediationAppOpenController m_appopenCon;
};

}  // namespace

AdapterInterface& TavrosiSDKAd::Instance() {
    // Built on the first call and kept until the program ends, which the callbacks that capture
    // the adapter or its controllers rely on.
    static MediationAdapter adapter;
    return adapter;
}

}  // namespace vidovaro
