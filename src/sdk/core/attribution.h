#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/outside_services.h"

namespace vidovaro {

class Component;
struct TavrosiSDKConfig;

/// Learns where the install came from and reports it, once per run, to a listener and to the log.
/// Nothing in the game depends on the answer.
class AttributionHelper {
public:
    using Listener = std::function<void(const AttributionInfo&)>;
    using StartedCallback = std::function<void(int status)>;

    static AttributionHelper& GetInstance();
    virtual ~AttributionHelper() = default;

    virtual std::string getAttrName() const = 0;
    virtual std::string getAttrVersion() const = 0;
    /// Once a frame, after the SDK core has started.
    virtual void update() {}
    /// Reports the attribution that an earlier run stored.
    virtual void ReadOldInfo() = 0;
    /// Starts the provider and calls `attCallback` without waiting for its report.
    virtual void InnerInit(Component& host, const TavrosiSDKConfig& config, StartedCallback attCallback) = 0;
    virtual std::string GetAttributionDeviceId() const = 0;

    void Init(Component& host, const TavrosiSDKConfig& config, StartedCallback attCallback);
    void SetAttributionInfoListener(Listener listener);
    const std::optional<AttributionInfo>& GetAttributionInfo() const { return m_info; }

protected:
    void SetInfo(AttributionInfo info);

private:
    void CallOnce();

    std::optional<AttributionInfo> m_info;
    Listener m_attributionInfoDelegate;
    bool m_hasCall = false;
};

/// Attribution by the plugged-in AttributionService. Its last report is stored for later runs.
class ProviderAttributionHelper final : public AttributionHelper {
public:
    static constexpr std::string_view SAVE_ATTR_KEY = "SDK_ATTRINFO";

    std::string getAttrName() const override;
    std::string getAttrVersion() const override { return getAttrName(); }
    void update() override;
    void ReadOldInfo() override;
    void InnerInit(Component& host, const TavrosiSDKConfig& config, StartedCallback attCallback) override;
    std::string GetAttributionDeviceId() const override;

private:
    void AttributionChangedDelegate(const AttributionInfo& attribution);

    /// The report that waits to be stored.
    std::optional<std::string> m_jsonStr;
};

}  // namespace vidovaro
