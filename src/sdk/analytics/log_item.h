#pragma once

#include <string>
#include <string_view>

#include "sdk/core/json_text.h"

namespace vidovaro {

struct StaticInfo;

/// One record for the log service. Entries whose text is empty are left out.
class TavrosiSDKLogItem {
public:
    /// Takes the time and the run's next record index; any thread.
    explicit TavrosiSDKLogItem(std::string_view eventName, const TextMap& params = {});

    /// Done when the record is sent, as records may be older than the identity.
    void AddIdentity(const StaticInfo& identity);
    std::string ToJson() const { return ToJsonText(m_entries); }

private:
    static int GetIndex();
    void FilterAndAdd(const char* key, std::string_view value);

    TextMap m_entries;
};

}  // namespace vidovaro
