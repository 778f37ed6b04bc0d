#include "services/local_providers.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"

namespace vidovaro::services {

void LocalAttribution::Start(Config config) {
    // The id is set at once, so DeviceId can be read right after Start; the attribution report
    // waits for the notification thread.
    m_deviceId = "local-" + config.externalDeviceId;
    m_thread.Post([report = std::move(config.onAttributionChanged)] { report({.network = "Organic"}); });
}

LocalRemoteConfig::LocalRemoteConfig(const Settings& settings) {
    for (const auto& [key, value] : settings.Member("remoteConfig").items()) {
        // Values that are not strings are kept as their JSON text, so true becomes "true" and 5
        // becomes "5".
        m_values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::string LocalRemoteConfig::GetValue(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

LocalProviders::LocalProviders(const Settings& settings, LocalMediation::VideoPlayer player)
    : m_mediation(m_thread, std::move(player)), m_attribution(m_thread), m_remoteConfig(settings) {
    const std::string fault = settings.Text("mediationFault");
    if (fault == "load") m_mediation.SetFault(LocalMediation::Fault::FailToLoad);
    if (fault == "show") m_mediation.SetFault(LocalMediation::Fault::FailToShow);

    OutsideServices::mediation = &m_mediation;
    OutsideServices::attribution = &m_attribution;
    OutsideServices::remoteConfig = &m_remoteConfig;
}

LocalProviders::~LocalProviders() {
    // Notifications already released use the mediation's slots, so they must finish before the
    // members are destroyed.
    m_thread.WaitUntilIdle();
    OutsideServices::mediation = nullptr;
    OutsideServices::attribution = nullptr;
    OutsideServices::remoteConfig = nullptr;
}

}  // namespace vidovaro::services
