/*
 * Turns the log batches recorded by the fake HTTP layer into plain records, so that tests can
 * filter them and compare single fields or times.
 */
#include "sdk/sent_logs.h"

#include <nlohmann/json.hpp>

namespace vidovaro::test {

std::vector<LogRecord> RecordsOf(const platform::HttpRequest& batch) {
    // Throws if the list is missing or a value is not a string, which fails the calling test.
    return nlohmann::json::parse(batch.body).at("__logs__").get<std::vector<LogRecord>>();
}

std::vector<LogRecord> SentRecords(const FakeHttp& http, std::string_view event) {
    std::vector<LogRecord> records;
    for (const platform::HttpRequest& batch : http.RequestsTo(kLogPath)) {
        for (const LogRecord& record : RecordsOf(batch)) {
            if (event.empty() || record.at("ev") == event) records.push_back(record);
        }
    }
    return records;
}

std::vector<std::string> Column(const std::vector<LogRecord>& records, const std::string& key) {
    std::vector<std::string> column;
    for (const LogRecord& record : records) column.push_back(record.at(key));
    return column;
}

// Gives one gap fewer than there are records, and none for zero or one; stamps 100, 105, 103 give
// 5 and -2.
std::vector<long long> Gaps(const std::vector<LogRecord>& records) {
    std::vector<long long> gaps;
    for (std::size_t i = 1; i < records.size(); ++i) {
        gaps.push_back(std::stoll(records[i].at("clientTs")) - std::stoll(records[i - 1].at("clientTs")));
    }
    return gaps;
}

}  // namespace vidovaro::test
