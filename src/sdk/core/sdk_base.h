#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vidovaro {
class Component;
}

/// Small services that all of the SDK shares.
namespace vidovaro::TavrosiSDKBase {

/// Whether Log writes anything.
inline constexpr bool debug = true;
inline constexpr std::string_view prefix = "dd:";

/// A debug line in the engine log; any thread. Never pass it a key, a device id or a request body.
void Log(std::string_view text);
void Log(std::string_view text, const std::exception& error);

/// The device's clock in whole seconds since 1970; any thread.
std::int64_t GetTimestamp();
bool IsNetworkOk();
std::string GetDeviceId();

/// Runs `action` at the start of the next frame; any thread.
void RunOnMainThread(std::function<void()> action);
/// Runs `callback` after `seconds` of game time, unless `mono` is destroyed first.
void DelayRun(Component& mono, int seconds, std::function<void()> callback);

std::string NullOr(std::optional<std::string> text, std::string fallback);
/// Hands over the text of one of the app's own files, or an empty text when it cannot be read.
void ReadStreamAssetsFile(std::string_view fileName, const std::function<void(const std::string&)>& callback);

}  // namespace vidovaro::TavrosiSDKBase
