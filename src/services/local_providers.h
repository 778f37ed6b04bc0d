#pragma once

#include <map>
#include <string>

#include "sdk/core/outside_services.h"
#include "services/local_mediation.h"
#include "services/notification_thread.h"

namespace vidovaro {
class Settings;
}

namespace vidovaro::services {

/// Reports every install as organic.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(NotificationThread& thread) : m_thread(thread) {}

    std::string Name() const override { return "local"; }
    void Start(Config config) override;
    std::string DeviceId() const override { return m_deviceId; }

private:
    NotificationThread& m_thread;
    std::string m_deviceId;
};

/// Answers from the members of the setting "remoteConfig", as soon as it is initialised.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(const Settings& settings);

    void Initialize() override { m_ready = true; }
    bool IsReady() const override { return m_ready; }
    std::string GetValue(const std::string& key, const std::string& fallback) const override;

private:
    std::map<std::string, std::string> m_values;
    bool m_ready = false;
};

/// The stand-ins for mediation, attribution and remote configuration, plugged into the SDK for as long as
/// this lives. Their notifications reach the engine, so destroy it first.
///
/// The setting "mediationFault", when "load" or "show", makes every ad fail at that step.
class LocalProviders {
public:
    LocalProviders(const Settings& settings, LocalMediation::VideoPlayer player);
    ~LocalProviders();

    LocalMediation& Mediation() { return m_mediation; }
    /// Release its notifications after every frame.
    NotificationThread& Notifications() { return m_thread; }

private:
    NotificationThread m_thread;
    LocalMediation m_mediation;
    LocalAttribution m_attribution;
    LocalRemoteConfig m_remoteConfig;
};

}  // namespace vidovaro::services
