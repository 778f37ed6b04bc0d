/*
 * Gets the rules from the service, falls back to the kept file, and tries again later when neither
 * gives a usable configuration. Each attempt starts in LoadConfig, and the first configuration
 * from either source ends the loop through m_loadConfigFinish.
 */
#include "sdk/rules/config_manager.h"

#include "sdk/core/sdk_base.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro {

namespace Base = TavrosiSDKMoreBase;

void TavrosiSDKMoreConfigManager::LoadConfig() {
    Base::HttpPostJson(
        m_mono, Base::ServiceAddress(RulesWireFormat::kConfigPath),
        RulesWireFormat::ConfigRequest(m_initInfo), Base::ServiceKey(),
        [this](const std::optional<std::string>& text) { LoadHttpSuccess(text); },
        [this](std::int64_t /*code*/, const std::string& /*message*/) { LoadFromFile(); });
}

void TavrosiSDKMoreConfigManager::LoadHttpSuccess(const std::optional<std::string>& text) {
    // Parsed before it is saved, so that an unreadable download never replaces the kept file.
    auto config = text ? TavrosiSDKMoreConfig::Parse(*text) : std::nullopt;
    if (!config) return LoadFromFile();
    // Most launches get the rules that they kept, and need not write them again.
    if (Base::LoadFile(fileName) != text) Base::SaveFile(fileName, *text);
    m_loadConfigFinish(std::move(config));
}

void TavrosiSDKMoreConfigManager::LoadFromFile() {
    auto config = TavrosiSDKMoreConfig::Parse(Base::LoadFile(fileName).value_or(""));
    if (!config) return LoadFailAndTryAgain();
    m_loadConfigFinish(std::move(config));
}

void TavrosiSDKMoreConfigManager::LoadFailAndTryAgain() {
    // Counts down from 3: the first two failures leave 2 and 1 and wait, the third reaches 0 and
    // completes without a configuration.
    if (--m_tryTimes <= 0) return m_loadConfigFinish(std::nullopt);
    TavrosiSDKBase::DelayRun(m_mono, waitSeconds, [this] { LoadConfig(); });
}

}  // namespace vidovaro
