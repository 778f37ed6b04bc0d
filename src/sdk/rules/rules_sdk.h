#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/rules/callback_manager.h"
#include "sdk/rules/config_manager.h"
#include "sdk/rules/init_info.h"
#include "sdk/rules/pop_manager.h"
#include "sdk/rules/rules_callbacks.h"

namespace vidovaro {

/// Owns the reward-rules SDK, which the game reaches through TavrosiSDKMoreApi. Creating it counts the launch
/// and the active day; a second one destroys its own object.
class TavrosiSDKMoreSdk final : public Component {
public:
    static constexpr const char* DATAUPLOADMore_SDK_VERSION = "TavrosiSDKMorev3";
    static inline Handle<TavrosiSDKMoreSdk> instance;

    /// Starts in a later frame; any thread. A second call does not start again: it replaces the callbacks
    /// while the start-up runs, and once that has ended it is answered with the outcome.
    static void Init(InitInfo info, OpenTavrosiSDKMoreSuccess success, OpenTavrosiSDKMoreFail fail);
    static TavrosiSDKMoreSdk* GetInstance() { return instance; }

    bool IsOpen() const { return m_popManager.has_value(); }
    /// Empty until the SDK is open.
    std::string GetReturnType() const { return m_config ? m_config->returnType : ""; }

    // These need the SDK to be open.
    const TavrosiSDKMoreConfig& Config() const { return *m_config; }
    TavrosiSDKMorePopManager& PopManager() { return m_popManager.value(); }
    TavrosiSDKMoreCallbackManager& CallbackManager() { return m_callbackManager; }

private:
    void OnCreate() override;

    void InnerInit(const InitInfo& info);
    void LoadConfigFinish(std::optional<TavrosiSDKMoreConfig> config);
    void OpenTavrosiSDKMore();

    InitInfo m_initInfo;
    OpenTavrosiSDKMoreSuccess m_openSuccess;
    OpenTavrosiSDKMoreFail m_openFail;
    TavrosiSDKMoreCallbackManager m_callbackManager{*this, m_initInfo};
    std::optional<TavrosiSDKMoreConfigManager> m_configManager;
    std::shared_ptr<const TavrosiSDKMoreConfig> m_config;
    std::optional<TavrosiSDKMorePopManager> m_popManager;
    bool m_hasFinished = false;
};

}  // namespace vidovaro
