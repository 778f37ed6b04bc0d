#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vidovaro {

class MediationService;

/// Where an install came from.
struct AttributionInfo {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string createive;  ///< Spelt as in the stored record and the log.
    std::string fbInstallReferrer;

    std::string ToJson() const;
    /// A missing member reads "unknow". Nothing unless `json` is an object of texts.
    static std::optional<AttributionInfo> FromJson(const std::string& json);
};

/// The provider that finds out where an install came from.
class AttributionService {
public:
    enum class Environment { Production, Sandbox };
    enum class LogLevel { Info, Verbose };

    struct Config {
        std::string appKey;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Info;
        std::string externalDeviceId;
        /// May be called on any thread, any number of times.
        std::function<void(const AttributionInfo&)> onAttributionChanged;
    };

    virtual ~AttributionService() = default;

    /// Short and in lower case.
    virtual std::string Name() const = 0;
    virtual void Start(Config config) = 0;
    /// The provider's own id for this install.
    virtual std::string DeviceId() const = 0;
};

/// The analytics service, of which the game uses only the remote configuration.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual std::string GetValue(const std::string& key, const std::string& fallback) const = 0;
};

/// The providers that the application has plugged in. It sets them before the first frame and keeps them
/// alive until after the last. The SDK does without any that is null.
struct OutsideServices {
    static inline MediationService* mediation = nullptr;
    static inline AttributionService* attribution = nullptr;
    static inline RemoteConfigService* remoteConfig = nullptr;

    /// Starts the analytics service, after which its remote configuration may arrive.
    static void InitializeAnalytics() {
        if (remoteConfig) remoteConfig->Initialize();
    }
};

}  // namespace vidovaro
