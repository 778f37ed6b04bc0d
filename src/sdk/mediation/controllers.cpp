/*
 * Keeps an ad of each full-screen kind loaded and passes the service's notifications on as events.
 * Init subscribes and starts the first load; after that OnNotification drives the cycle, loading
 * again once an ad is hidden or fails. Each kind supplies a Forward that maps notifications to its
 * own events. The banner is simpler: it is created once, then shown or hidden, and only its load
 * results are reported. A null m_service marks a controller that is not set up, and showing then
 * does nothing.
 */
#include "sdk/mediation/controllers.h"

#include "engine/core/format.h"
#include "platform/log.h"
#include "sdk/core/sdk.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/text_fields.h"

namespace vidovaro {
namespace {

using Event = AdNotification::Event;

constexpr std::size_t kShortestPlacementId = 4;
constexpr int kLongestBackOffExponent = 6;

// "abc" is too short and four spaces are blank, so both are refused; "abcd" passes.
bool IsUsable(const std::string& placementId) {
    return placementId.size() >= kShortestPlacementId && !IsBlank(placementId);
}

/// The log service expects the error's text under "code", and an empty "message".
void ReportLoad(const AdEventLog& events, const AdNotification& notification) {
    if (notification.event == Event::Loaded) events.OnLoaded(notification.unitId);
    if (notification.event == Event::LoadFailed)
        events.OnLoadFailed(notification.unitId, notification.error, "");
}

}  // namespace

void FullScreenAdController::Init(MediationService& service, const std::string& placementId) {
    // A second call is ignored, so the controller never subscribes twice. An unusable id leaves
    // m_service null and the kind off.
    if (m_service || !IsUsable(placementId)) return;
    m_service = &service;
    m_placementId = placementId;
    // Subscribing comes before the first load, so that its result is not missed, and after the
    // fields are set, because the handler may call Load.
    service.Subscribe(m_kind, [this](const AdNotification& notification) { OnNotification(notification); });
    Load();
}

bool FullScreenAdController::IsReady() const {
    return m_service && m_service->IsReady(m_kind, m_placementId);
}

void FullScreenAdController::Show(ShowId show) {
    if (m_service) m_service->Show(m_kind, m_placementId, show);
}

void FullScreenAdController::OnNotification(const AdNotification& notification) {
    ReportLoad(Events(), notification);
    Forward(notification);
    // A hidden ad or a failed display asks for the next ad at once; only a failed load waits
    // first. A successful load resets the count, so the next failure starts again from the
    // shortest wait.
    switch (notification.event) {
        case Event::Loaded: m_retryAttempt = 0; break;
        case Event::LoadFailed: LoadAfterBackOff(); break;
        case Event::DisplayFailed:
        case Event::Hidden: Load(); break;
        default: break;
    }
}

void FullScreenAdController::Load() {
    TavrosiSDKBase::Log(Format("[{0}]try to load {0} {1}", m_logName, m_placementId));
    // m_service needs no check: Load is reached only from Init and from the handler that Init
    // subscribes.
    m_service->Load(m_kind, m_placementId);
}

void FullScreenAdController::LoadAfterBackOff() {
    // The count goes up before it is used, so failures in a row wait 2, 4, 8, 16, 32 and 64
    // seconds, and 64 from then on.
    const int seconds = 1 << std::min(kLongestBackOffExponent, ++m_retryAttempt);
    // The delay is started from the main thread, whichever thread brought the notification. The
    // controller must outlive the wait, since this is captured bare.
    TavrosiSDKBase::RunOnMainThread([this, seconds] {
        TavrosiSDKBase::DelayRun(MainThreadDispatcher::Instance(), seconds, [this] { Load(); });
    });
}

void MediationRewardController::Forward(const AdNotification& notification) const {
    const std::string& unitId = notification.unitId;
    const ShowId show = notification.show;
    const MediationCallback info(notification.info);
    // Loaded and LoadFailed fall to the default, as ReportLoad has already dealt with them. A
    // failed show passes on the error text but no ad info.
    switch (notification.event) {
        case Event::Displayed: return events.onRewardedVideoAdPlayStart(unitId, show, info);
        case Event::DisplayFailed:
            return events.onRewardedVideoAdPlayFail(unitId, show, notification.error, "");
        case Event::Clicked: return events.onRewardedVideoAdPlayClicked(unitId, show, info);
        case Event::Hidden: return events.onRewardedVideoAdPlayClosed(unitId, show, info);
        case Event::RewardReceived: return events.onRewarded(unitId, show, info);
        default: return;
    }
}

void MediationInterController::Forward(const AdNotification& notification) const {
    const MediationCallback info(notification.info);
    switch (notification.event) {
        case Event::Displayed: return events.onInterstitialAdShow(notification.unitId, info);
        // The game's listener interface has no event for a failed show, unlike the rewarded
        // video's.
        case Event::DisplayFailed: return events.onInterstitialAdFailedToShow(notification.unitId);
        case Event::Hidden: return events.onInterstitialAdClose(notification.unitId, info);
        default: return;
    }
}

void MediationAppOpenController::Init(MediationService& service, const std::string& placementId) {
    // Logged before the base class checks the id, so a refused id shows up here too.
    platform::Log(Format("App Open Init placementId:{0};", placementId));
    FullScreenAdController::Init(service, placementId);
}

void MediationAppOpenController::Forward(const AdNotification& notification) const {
    const MediationCallback info(notification.info);
    switch (notification.event) {
        case Event::Displayed: return events.onAppOpenAdShow(notification.unitId, info);
        case Event::DisplayFailed: return events.onAppOpenAdFailedToShow(notification.unitId);
        case Event::Hidden: return events.onAppOpenAdClose(notification.unitId, info);
        default: return;
    }
}

void MediationBannerController::Init(MediationService& service, const std::string& placementId,
                                     BannerPosition position) {
    if (m_service || !IsUsable(placementId)) return;
    m_service = &service;
    m_placementId = placementId;
    // Subscribed before CreateBanner, so that no load result is missed. Results are only reported:
    // a failed load starts no retry here.
    service.Subscribe(TavrosiSDKAdType::banner,
                      [this](const AdNotification& notification) { ReportLoad(events, notification); });
    service.CreateBanner(placementId, position, Color{1, 1, 1, 1});
}

void MediationBannerController::SetVisible(bool visible) {
    // A call made before Init has no effect and is not remembered.
    if (m_service) m_service->SetBannerVisible(m_placementId, visible);
}

}  // namespace vidovaro
