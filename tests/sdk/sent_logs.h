#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_http.h"

namespace vidovaro::test {

inline constexpr const char* kLogPath = "/logstores/sdklog/track";

using LogRecord = std::map<std::string, std::string>;

std::vector<LogRecord> RecordsOf(const platform::HttpRequest& batch);
/// The records of every batch sent so far; with `event`, only those of that name.
std::vector<LogRecord> SentRecords(const FakeHttp& http, std::string_view event = {});
/// One entry of each record.
std::vector<std::string> Column(const std::vector<LogRecord>& records, const std::string& key);
/// The whole seconds between each record and the next.
std::vector<long long> Gaps(const std::vector<LogRecord>& records);

}  // namespace vidovaro::test
