#include "sdk/rules/rules_base.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"
#include "sdk/core/sdk_base.h"
#include "sdk/core/static_info.h"
#include "sdk/core/text_fields.h"

namespace vidovaro::TavrosiSDKMoreBase {
namespace {

constexpr double kPostTimeoutSeconds = 15;

std::string DataPath(std::string_view fileName) {
    return fmt::format("{}/{}", Engine::Current().GetPlatform().device.DataFolder(), fileName);
}

void PostWrapped(Component& component, std::string url, std::string wrapped, std::string key,
                 UnwrappedDelegate success, FailDelegate fail) {
    platform::HttpRequest request{.method = platform::HttpRequest::Method::Post,
                                  .url = std::move(url),
                                  .headers = {{"Content-Type", "text/plain"}},
                                  .body = std::move(wrapped),
                                  .timeoutSeconds = kPostTimeoutSeconds};
    auto unwrap = [key = std::move(key), success = std::move(success)](const std::string& reply) {
        success(AesDecryptorBase64(reply, key));
    };
    TavrosiSDKBase::SendRequest(component, std::move(request), std::move(unwrap), std::move(fail));
}

}  // namespace

std::string ServiceAddress(std::string_view path) {
    return Setting("rewardRulesHost").append(path);
}

std::string ServiceKey() {
    return Setting("rewardRulesKey");
}

std::optional<std::string> AesEncryptorBase64(std::string_view text, std::string_view key) {
    const auto cipher = platform::Aes128EcbEncrypt(key, text);
    return cipher ? std::optional(platform::Base64Encode(*cipher)) : std::nullopt;
}

std::optional<std::string> AesDecryptorBase64(std::string_view text, std::string_view key) {
    const auto cipher = platform::Base64Decode(text);
    return cipher ? platform::Aes128EcbDecrypt(key, *cipher) : std::nullopt;
}

void HttpPostJson(Component& component, std::string url, std::string_view jsonBody, std::string aesSecret,
                  UnwrappedDelegate success, FailDelegate fail) {
    TavrosiSDKBase::RunOnMainThread(
        [=, host = Handle<Component>(component), wrapped = AesEncryptorBase64(jsonBody, aesSecret)] {
            if (!host) return;
            if (!wrapped) return fail(-1, "the key is not 16 bytes long");
            PostWrapped(*host, url, *wrapped, aesSecret, success, fail);
        });
}

void HttpGET(Component& component, std::string url, SuccessDelegate success, FailDelegate fail) {
    TavrosiSDKBase::HttpSend(component, TavrosiSDKBase::BuildGet(std::move(url)), std::move(success),
                             std::move(fail));
}

void SaveFile(std::string_view fileName, std::string_view text) {
    // An error leaves the file as it was, and is not heard of.
    platform::WriteFileLater(DataPath(fileName), std::string(text));
}

std::optional<std::string> LoadFile(std::string_view fileName) {
    return platform::ReadFile(DataPath(fileName));
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFiniteNumber(text);
}

std::string DoubleToStirng(double value) {
    return fmt::format("{:.15G}", value);
}

std::string FloatToStirng(float value) {
    return fmt::format("{}", value);
}

std::string CentToString(int cents) {
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
}

std::string MD5(std::string_view text) {
    std::string hex;
    for (const unsigned char byte : platform::Md5(text)) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::int64_t ToTimestamp(DateTime instant) {
    return std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
}

DateTime FromTimestamp(std::int64_t seconds) {
    return DateTime(std::chrono::seconds(seconds));
}

std::int64_t NowMillseconds() {
    return DeviceNow().time_since_epoch().count();
}

std::string GetTimeZone() {
    const int minutes = Engine::Current().GetPlatform().clock.UtcOffsetSeconds(NowMillseconds()) / 60;
    return fmt::format("{}{:02}{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

std::string GetSystem() {
    return StaticInfo::kSystem;
}

int CompareDouble(double a, double b) {
    constexpr double kTolerance = 0.0000001;
    if (std::abs(a - b) < kTolerance) return 0;
    return a > b ? 1 : -1;
}

bool JudgeOp(int current, std::string_view op, int value) {
    if (op == "lessThan") return current <= value;
    if (op == "moreThan") return current >= value;
    if (op == "less") return current < value;
    if (op == "more") return current > value;
    return op == "equal" && current == value;
}

}  // namespace vidovaro::TavrosiSDKMoreBase
