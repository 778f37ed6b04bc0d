#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/analytics/heartbeat.h"
#include "sdk/analytics/log_item.h"
#include "sdk/core/attribution.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/static_info.h"

namespace vidovaro {

/// Hosts the SDK's waits that belong to no other object. It sits on "MainThreadGo".
class MainThreadDispatcher final : public Component {
public:
    /// Found or created.
    static MainThreadDispatcher& Instance();
};

/// The SDK core: starts attribution, mediation and the heartbeat, then drives them and the log upload.
/// A second one destroys its own object.
class TavrosiSDK final : public Component {
public:
    static constexpr std::string_view SDK_VERSION = "c-v16";
    static inline Handle<TavrosiSDK> instance;

    /// Starts in the next frame.
    void Init(TavrosiSDKConfig startConfig);
    bool HasInit() const { return m_hasInit; }
    const StaticInfo& GetStaticInfo() const { return m_staticInfo; }

    static void SetAttributionInfoListener(AttributionHelper::Listener listener);
    static const std::optional<AttributionInfo>& GetAttributionInfo();

    /// Queue a record for the log service; any thread, also before the core has started.
    static void Log(std::string_view eventName, const TextMap& params = {});
    static void Log(TavrosiSDKLogItem item);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    void Launch(TavrosiSDKConfig config);
    void startAfterAtt();

    TavrosiSDKConfig m_config;
    StaticInfo m_staticInfo;
    TavrosiSDKHeartbeat m_heartbeat;
    bool m_hasInit = false;
};

}  // namespace vidovaro
