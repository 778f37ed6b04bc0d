/*
 * Assembles a log record as a list of text entries. The constructor fixes what belongs to the
 * moment of the event; the identity of the device and the app is appended later, just before
 * ToJson.
 */
#include "sdk/analytics/log_item.h"

#include <atomic>

#include "sdk/core/sdk_base.h"
#include "sdk/core/static_info.h"

namespace vidovaro {

TavrosiSDKLogItem::TavrosiSDKLogItem(std::string_view eventName, const TextMap& params) {
    // The event's own parameters become one JSON text under a single key, apart from the record's
    // own fields.
    FilterAndAdd("value", ToJsonText(params));
    FilterAndAdd("ev", eventName);
    FilterAndAdd("clientTs", std::to_string(TavrosiSDKBase::GetTimestamp()));
    FilterAndAdd("logIndex", std::to_string(GetIndex()));
}

void TavrosiSDKLogItem::AddIdentity(const StaticInfo& identity) {
    // Entries are appended, not replaced, so a second call on the same record would repeat these
    // keys.
    FilterAndAdd("gameName", identity.gameName);
    FilterAndAdd("deviceId", identity.deviceid);
    FilterAndAdd("package", identity.pn);
    FilterAndAdd("appVersion", identity.appVersion);
    FilterAndAdd("platform", identity.platform);
    FilterAndAdd("idfa", identity.idfa);
    FilterAndAdd("uid", identity.uid);
    FilterAndAdd("idfv", identity.idfv);
    FilterAndAdd("androidId", identity.android_id);
    FilterAndAdd("attrid", identity.attrid);
    FilterAndAdd("sessionId", identity.sessionId);
}

int TavrosiSDKLogItem::GetIndex() {
    static std::atomic<int> logIndex = 0;
    // The atomic increment gives records built on different threads different indices, from 0 in
    // each run.
    return logIndex++;
}

void TavrosiSDKLogItem::FilterAndAdd(const char* key, std::string_view value) {
    if (!value.empty()) m_entries.emplace_back(key, value);
}

}  // namespace vidovaro
