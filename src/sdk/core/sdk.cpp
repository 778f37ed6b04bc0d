/*
 * Starts the SDK in a fixed order and then drives it once a frame. Init posts Launch to the next
 * frame, Launch starts attribution, and its callback runs startAfterAtt, which brings up the ads,
 * the stored attribution, the first log record and the heartbeat. Until that is done m_hasInit
 * holds back frame and pause work, while log records can already be queued.
 */
#include "sdk/core/sdk.h"

#include "engine/scene/scenes.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/events.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/single_instance.h"
#include "sdk/core/text_fields.h"
#include "sdk/mediation/adapter.h"

namespace vidovaro {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    return FindOrAddChild(Scenes::Persistent(), "MainThreadGo").GetOrAdd<MainThreadDispatcher>();
}

void TavrosiSDK::Init(TavrosiSDKConfig startConfig) {
    // The handle is tested when the action runs, because the object may have been destroyed by
    // then.
    TavrosiSDKBase::RunOnMainThread([self = Handle<TavrosiSDK>(this), config = std::move(startConfig)] {
        if (self) self->Launch(config);
    });
}

void TavrosiSDK::SetAttributionInfoListener(AttributionHelper::Listener listener) {
    AttributionHelper::GetInstance().SetAttributionInfoListener(std::move(listener));
}

const std::optional<AttributionInfo>& TavrosiSDK::GetAttributionInfo() {
    return AttributionHelper::GetInstance().GetAttributionInfo();
}

void TavrosiSDK::Log(std::string_view eventName, const TextMap& params) {
    Log(TavrosiSDKLogItem(eventName, params));
}

void TavrosiSDK::Log(TavrosiSDKLogItem item) {
    TavrosiSDKAnalytics::Instance().AddLog(std::move(item));
}

void TavrosiSDK::OnCreate() {
    if (BecomeOnlyInstance(*this, instance)) MainThreadDispatcher::Instance();
}

void TavrosiSDK::OnFrame() {
    if (!m_hasInit) return;
    TavrosiSDKAnalytics::Instance().UpdateSend(*this, m_staticInfo);
    TavrosiSDKAd::Instance().UpdateAdapter();
    AttributionHelper::GetInstance().update();
}

void TavrosiSDK::OnPause(bool paused) {
    if (m_hasInit) TavrosiSDKAd::Instance().OnAppPause(paused);
}

void TavrosiSDK::Launch(TavrosiSDKConfig config) {
    // A second Init changes nothing: the first configuration stays in force.
    if (m_hasInit) return;
    m_staticInfo = StaticInfo(config.gameName, "");
    // Stored before attribution starts, because startAfterAtt reads m_config and is called from
    // within Init.
    m_config = std::move(config);
    AttributionHelper::GetInstance().Init(*this, m_config, [this](int /*status*/) { startAfterAtt(); });
}

void TavrosiSDK::startAfterAtt() {
    TavrosiSDKAd::Instance().Init(m_config);
    AttributionHelper::GetInstance().ReadOldInfo();
    Log(TavrosiSDKEvent::GAME_START,
        {{"version", std::string(SDK_VERSION)}, {"debug", BoolText(m_config.debug)}});
    m_heartbeat.StartToSend(*this);
    // Set last, so no frame updates the adapter or uploads logs before the steps above have run.
    m_hasInit = true;
}

}  // namespace vidovaro
