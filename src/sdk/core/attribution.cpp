/*
 * Brings the provider's report, or the one an earlier run stored, together with the listener, and
 * reports once per run to the listener and to the log. Both sources end in SetInfo and the
 * listener comes through its own setter; each of the two then tries CallOnce, so the order in
 * which they arrive does not matter. A report from the provider also waits as JSON until the next
 * update writes it to Prefs.
 */
#include "sdk/core/attribution.h"

#include "engine/core/prefs.h"
#include "platform/log.h"
#include "sdk/analytics/events.h"
#include "sdk/core/json_text.h"
#include "sdk/core/sdk.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/single_instance.h"

namespace vidovaro {
namespace {

// The writer, the reader and the log record all go through this table, so a new entry reaches all
// three. After a name is changed here, records stored under the old name read "unknow" for that
// member.
constexpr std::pair<const char*, std::string AttributionInfo::*> kMembers[] = {
    {"network", &AttributionInfo::network},
    {"campaign", &AttributionInfo::campaign},
    {"adgroup", &AttributionInfo::adgroup},
    {"createive", &AttributionInfo::createive},
    {"fbInstallReferrer", &AttributionInfo::fbInstallReferrer},
};

TextMap WithMembersOf(const AttributionInfo& info, TextMap texts = {}) {
    for (const auto& [name, member] : kMembers) texts.emplace_back(name, info.*member);
    return texts;
}

}  // namespace

std::string AttributionInfo::ToJson() const {
    return ToJsonText(WithMembersOf(*this));
}

// Only the names in the table are looked up, and others are ignored. For example, {"network":"x"}
// gives the network "x" and "unknow" for the other four members.
std::optional<AttributionInfo> AttributionInfo::FromJson(const std::string& json) {
    const auto texts = ParseJsonTexts(json);
    if (!texts) return std::nullopt;

    AttributionInfo info;
    for (const auto& [name, member] : kMembers)
        info.*member = texts->contains(name) ? texts->at(name) : "unknow";
    return info;
}

AttributionHelper& AttributionHelper::GetInstance() {
    static ProviderAttributionHelper instance;
    return instance;
}

void AttributionHelper::Init(Component& host, const TavrosiSDKConfig& config, StartedCallback attCallback) {
    InnerInit(host, config, std::move(attCallback));
}

void AttributionHelper::SetAttributionInfoListener(Listener listener) {
    m_attributionInfoDelegate = std::move(listener);
    CallOnce();
}

void AttributionHelper::SetInfo(AttributionInfo info) {
    m_info = std::move(info);
    CallOnce();
}

void AttributionHelper::CallOnce() {
    // The flag is tested last, so a call that comes before both the info and the listener are
    // there does not use up the single report. Later infos still replace m_info but are not passed
    // on.
    if (!m_info || !m_attributionInfoDelegate || std::exchange(m_hasCall, true)) return;
    m_attributionInfoDelegate(*m_info);
    const TextMap provider = {{"attr_name", getAttrName()},
                              {"attr_version", getAttrVersion()},
                              {"attr_id", GetAttributionDeviceId()}};
    TavrosiSDK::Log(TavrosiSDKEvent::ATTR_ON, WithMembersOf(*m_info, provider));
}

std::string ProviderAttributionHelper::getAttrName() const {
    return OutsideServices::attribution ? OutsideServices::attribution->Name() : "";
}

std::string ProviderAttributionHelper::GetAttributionDeviceId() const {
    return OutsideServices::attribution ? OutsideServices::attribution->DeviceId() : "";
}

// Several reports between two frames cost one write, since each replaces the text that waits.
// Clearing it afterwards keeps later frames from writing again.
void ProviderAttributionHelper::update() {
    if (!m_jsonStr) return;
    Prefs::SetString(SAVE_ATTR_KEY, *m_jsonStr);
    m_jsonStr.reset();
}

void ProviderAttributionHelper::ReadOldInfo() {
    if (auto stored = AttributionInfo::FromJson(Prefs::GetString(SAVE_ATTR_KEY))) SetInfo(*std::move(stored));
}

void ProviderAttributionHelper::InnerInit(Component& host, const TavrosiSDKConfig& config,
                                          StartedCallback attCallback) {
    using Service = AttributionService;
    FindOrAddChild(host.Owner(), "InternalObject");
    if (config.attributionAppKey.empty()) platform::Log("error! no key");
    if (Service* service = OutsideServices::attribution) {
        service->Start({
            .appKey = config.attributionAppKey,
            .environment = config.debug ? Service::Environment::Sandbox : Service::Environment::Production,
            .logLevel = config.debug ? Service::LogLevel::Verbose : Service::LogLevel::Info,
            .externalDeviceId = TavrosiSDKBase::GetDeviceId(),
            .onAttributionChanged = [this](const AttributionInfo& info) { AttributionChangedDelegate(info); },
        });
    }
    // Called before this method returns, also when no provider is plugged in, so the core's start
    // never waits for attribution.
    attCallback(0);
}

void ProviderAttributionHelper::AttributionChangedDelegate(const AttributionInfo& attribution) {
    // The provider may call on any thread. The report is copied into the action, because the
    // reference may end before the next frame, and m_jsonStr and m_info are then set on the main
    // thread.
    TavrosiSDKBase::RunOnMainThread([this, attribution] {
        m_jsonStr = attribution.ToJson();
        TavrosiSDKBase::Log("attribution changed");
        SetInfo(attribution);
    });
}

}  // namespace vidovaro
