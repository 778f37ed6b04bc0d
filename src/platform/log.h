#pragma once

#include <functional>
#include <string_view>

/// Lines for standard error. Every function may be called from any thread.
namespace vidovaro::platform {

enum class LogLevel { Info, Error };

/// A line of the engine log, dropped while that is switched off.
void Log(std::string_view line);
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

/// A fault that someone must see, such as a missing asset or a failed save. Never switched off.
void ReportError(std::string_view message);

/// Takes the lines in place of standard error; an empty sink restores it. The sink must not log.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

}  // namespace vidovaro::platform
