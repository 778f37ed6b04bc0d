/*
 * Thin wrappers that give the rest of the SDK its debug log, clock, device facts, main-thread
 * queue and file reading. Most pass straight on to the engine or the platform and keep no state.
 */
#include "sdk/core/sdk_base.h"

#include "engine/core/date_time.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace vidovaro::TavrosiSDKBase {

void Log(std::string_view text) {
    if (debug) platform::Log(std::string(prefix).append(text));
}

void Log(std::string_view text, const std::exception& error) {
    Log(Format("{0} {1}", text, error.what()));
}

std::int64_t GetTimestamp() {
    // Floor rounds towards the past: 1.9 s gives 1, and -0.5 s gives -1, where a plain cast would
    // give 0.
    return std::chrono::floor<std::chrono::seconds>(DeviceNow()).time_since_epoch().count();
}

bool IsNetworkOk() {
    return Engine::Current().GetPlatform().device.IsNetworkReachable();
}

std::string GetDeviceId() {
    return Engine::Current().GetPlatform().device.Id();
}

void RunOnMainThread(std::function<void()> action) {
    Engine::Current().MainThread().Post(std::move(action));
}

void DelayRun(Component& mono, int seconds, std::function<void()> callback) {
    mono.After(static_cast<float>(seconds), std::move(callback));
}

std::string NullOr(std::optional<std::string> text, std::string fallback) {
    return std::move(text).value_or(std::move(fallback));
}

void ReadStreamAssetsFile(std::string_view fileName,
                          const std::function<void(const std::string&)>& callback) {
    // The callback runs before this function returns, so what it captures by reference only has to
    // last for the call.
    callback(NullOr(platform::ReadAsset(fileName), ""));
}

}  // namespace vidovaro::TavrosiSDKBase
