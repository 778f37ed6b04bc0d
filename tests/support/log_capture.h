#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace vidovaro::test {

/// Collects the engine log and the error reports for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](platform::LogLevel level, std::string_view line) {
            (level == platform::LogLevel::Error ? errors : lines).emplace_back(line);
        });
    }
    ~LogCapture() { platform::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

}  // namespace vidovaro::test
