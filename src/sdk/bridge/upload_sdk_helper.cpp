/*
 * Connects the SDK to the game: it creates the SDK's components, listens to the mediation adapter
 * and passes the ad events on to the ads handler. Start-up has two stages, the core first and the
 * reward rules once the core is ready, and the answer of the rules reaches the game through a
 * hook. The listeners are registered on construction, before StartSdk, so they are in place when
 * the core starts.
 */
#include "sdk/bridge/upload_sdk_helper.h"

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "sdk/bridge/game_hooks.h"
#include "sdk/bridge/upload_ads_handler.h"
#include "sdk/core/sdk.h"
#include "sdk/mediation/adapter.h"
#include "sdk/rules/rules_sdk.h"

namespace vidovaro {
namespace {

constexpr unsigned kFramesBetweenListenerRetries = 10;

void Trace(const char* operation, const std::string& unitId) {
    platform::Log(Format("{0}:{1}", operation, unitId));
}

// The attribution data itself is not used; only its arrival is logged.
void GetAttributionInfo(const AttributionInfo& /*info*/) {
    platform::Log("GetAttributionInfo");
}

void OpenDemoMoreSuccess(std::shared_ptr<const TavrosiSDKMoreConfig> voskConfig) {
    platform::Log("open vosk success");
    if (GameHooks::onRewardRulesAnswered) GameHooks::onRewardRulesAnswered(std::move(voskConfig));
}

// Failure uses the same hook as success, with null in place of the configuration, so the game gets
// an answer either way.
void OpenDemoMoreFail(const std::string& msg) {
    platform::Log("open vosk fail " + msg);
    if (GameHooks::onRewardRulesAnswered) GameHooks::onRewardRulesAnswered(nullptr);
}

Routine StartRewardRulesAfter(const TavrosiSDK* core) {
    while (!core->HasInit()) co_await NextFrame();
    // The static info is read only now, after the wait, so the rules start with what the core
    // holds once it is initialised.
    TavrosiSDKMoreSdk::Init(InitInfo(core->GetStaticInfo()), OpenDemoMoreSuccess, OpenDemoMoreFail);
}

}  // namespace

TavrosiUploadSDKHelper::TavrosiUploadSDKHelper() {
    Node& node = Scenes::Persistent().AddChild("ZupUploadSDKHelper");
    // Each component is added only if none exists yet. StartSdk dereferences TavrosiSDK::instance
    // without a check and so relies on this step.
    if (!TavrosiSDKMoreSdk::instance) node.Add<TavrosiSDKMoreSdk>();
    if (!TavrosiSDK::instance) node.Add<TavrosiSDK>();

    AdapterInterface& adapter = TavrosiSDKAd::Instance();
    // The adapter is given `this`. The helper is a function-local static, so it stays in place
    // until the program exits.
    adapter.SetTavrosiSDKRewardedVideoListener(this);
    adapter.SetTavrosiSDKInterstitialAdListener(this);
    adapter.SetTavrosiSDKBannerAdListener(this);
    adapter.SetTavrosiSDKAppOpenAdListener(this);
}

TavrosiUploadSDKHelper& TavrosiUploadSDKHelper::Instance() {
    static TavrosiUploadSDKHelper instance;
    return instance;
}

TavrosiUploadSDKHelper& TavrosiUploadSDKHelper::Initialize(TavrosiUploadAdsHandler* adsHandler) {
    // The first call comes from the ads handler's constructor: Instance() builds the helper and
    // registers the listeners, and only then is the handler set. An event in between finds no
    // handler, hence the null checks in the callbacks. A null argument keeps the handler that is
    // already set.
    if (adsHandler) Instance().SetAdsHandler(adsHandler);
    return Instance();
}

void TavrosiUploadSDKHelper::StartSdk() {
    TavrosiSDK& core = *TavrosiSDK::instance;
    // Registered ahead of Init, so attribution that arrives during start-up finds its listener.
    SetAttributionInfoListener();
    core.Init(TavrosiSDKConfig::FromSetting("startupConfig", /*debug=*/false));
    core.StartRoutine(StartRewardRulesAfter(&core));
}

void TavrosiUploadSDKHelper::OnUpdate() {
    // The old counter value is tested, so the retry falls on 0, 10, 20 and so on, not on every
    // frame.
    if (m_counter++ % kFramesBetweenListenerRetries == 0) SetAttributionInfoListener();
}

void TavrosiUploadSDKHelper::SetAttributionInfoListener() {
    // Nothing is registered when the attribution is already known. The flag then stays false, and
    // later calls return here for the same reason.
    if (m_isAttSet || TavrosiSDK::GetAttributionInfo()) return;
    TavrosiSDK::SetAttributionInfoListener(GetAttributionInfo);
    m_isAttSet = true;
}

void TavrosiUploadSDKHelper::onRewardedVideoAdPlayStart(const std::string& unitId, ShowId show,
                                                        const CallbackInfo&) {
    // __func__ gives the log line the name of the callback, as in "onRewardedVideoAdPlayStart:"
    // followed by the unit. The unit goes no further; the handler tells shows apart by their id.
    Trace(__func__, unitId);
    if (m_adsHandler) m_adsHandler->onRewardedVideoAdPlayStart(show);
}

void TavrosiUploadSDKHelper::onRewardedVideoAdPlayFail(const std::string& unitId, ShowId show,
                                                       const std::string&, const std::string&) {
    Trace(__func__, unitId);
    if (m_adsHandler) m_adsHandler->onRewardedVideoAdPlayFail(show);
}

void TavrosiUploadSDKHelper::onRewardedVideoAdPlayClosed(const std::string& unitId, ShowId show,
                                                         const CallbackInfo&) {
    Trace(__func__, unitId);
    // A close always counts as rewarded here; a show without a reward reaches the handler only
    // through onRewardedVideoAdPlayFail.
    if (m_adsHandler) m_adsHandler->onRewardedVideoClosed(show, /*isReward=*/true);
}

void TavrosiUploadSDKHelper::onRewardedVideoAdPlayClicked(const std::string& unitId, ShowId /*show*/,
                                                          const CallbackInfo&) {
    // Clicks end here: they change no state in the handler.
    Trace(__func__, unitId);
}

void TavrosiUploadSDKHelper::onInterstitialAdShow(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
    if (m_adsHandler) m_adsHandler->onInterstitialAdShow();
}

void TavrosiUploadSDKHelper::onInterstitialAdClose(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
    // This ends the handler's "showing" status, which the count-down page polls to know when to
    // close.
    if (m_adsHandler) m_adsHandler->onInterstitialAdClose();
}

void TavrosiUploadSDKHelper::onInterstitialAdClick(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
}

void TavrosiUploadSDKHelper::onAppOpenAdShow(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
    if (m_adsHandler) m_adsHandler->onAppOpenAdShow();
}

void TavrosiUploadSDKHelper::onAppOpenAdClose(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
    if (m_adsHandler) m_adsHandler->onAppOpenAdClose();
}

void TavrosiUploadSDKHelper::onAppOpenAdClick(const std::string& unitId, const CallbackInfo&) {
    Trace(__func__, unitId);
}

}  // namespace vidovaro
