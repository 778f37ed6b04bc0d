#include "sdk/rules/rules_sdk.h"

#include "sdk/core/sdk.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/single_instance.h"
#include "sdk/rules/achievement_manager.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

namespace Achievements = TavrosiSDKMoreAchievementManager;

void TavrosiSDKMoreSdk::Init(InitInfo info, OpenTavrosiSDKMoreSuccess success, OpenTavrosiSDKMoreFail fail) {
    TavrosiSDKBase::RunOnMainThread(
        [info = std::move(info), success = std::move(success), fail = std::move(fail)] {
            if (!instance) {
                if (fail) fail("no reward-rules object");
                return;
            }
            instance->m_openSuccess = success;
            instance->m_openFail = fail;
            instance->InnerInit(info);
        });
}

void TavrosiSDKMoreSdk::OnCreate() {
    if (!BecomeOnlyInstance(*this, instance)) return;
    Achievements::IncOpenTimes();
    // Without an answer this launch counts no day.
    TavrosiSDKMoreApi::GetTimestampFromNetwork(*this, Achievements::GetTimeSuccess, nullptr);
}

void TavrosiSDKMoreSdk::InnerInit(const InitInfo& info) {
    if (m_hasFinished) return m_popManager ? OpenTavrosiSDKMore() : LoadConfigFinish(std::nullopt);
    if (m_configManager) return;
    m_initInfo = info;
    m_configManager.emplace(*this, std::bind_front(&TavrosiSDKMoreSdk::LoadConfigFinish, this), info).Init();
}

void TavrosiSDKMoreSdk::LoadConfigFinish(std::optional<TavrosiSDKMoreConfig> config) {
    m_hasFinished = true;
    if (!config) {
        if (m_openFail) m_openFail("no configuration");
        return;
    }
    m_config = std::make_shared<const TavrosiSDKMoreConfig>(*std::move(config));
    TavrosiSDK::Log("TavrosiSDKMore_open", {{"TavrosiSDKMore_sdk_version", DATAUPLOADMore_SDK_VERSION},
                                            {"open_times", std::to_string(Achievements::GetOpenTimes())}});
    OpenTavrosiSDKMore();
}

void TavrosiSDKMoreSdk::OpenTavrosiSDKMore() {
    if (!m_popManager) m_popManager.emplace(*m_config);
    if (m_openSuccess) m_openSuccess(m_config);
}

}  // namespace vidovaro
