/*
 * Passes each line, under one lock, to the installed sink or else to standard error; the switch is
 * an atomic tested before the lock, and for ordinary lines alone.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace vidovaro::platform {
namespace {

std::atomic<bool> logEnabled = true;
std::mutex sinkMutex;
LogSink currentSink;

void Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    // The sink runs with the mutex held, so one that logged would lock it twice.
    if (currentSink) return currentSink(level, line);
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "vidovaro: error: " : "",
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log(std::string_view line) {
    if (logEnabled) Write(LogLevel::Info, line);
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsLogEnabled() {
    return logEnabled;
}

void ReportError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace vidovaro::platform
