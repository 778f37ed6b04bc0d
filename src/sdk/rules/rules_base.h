#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "sdk/core/sdk_http.h"

/// The transport, files and conversions of the reward-rules SDK.
namespace vidovaro::TavrosiSDKMoreBase {

/// The address of `path` on the service that the setting "rewardRulesHost" names.
std::string ServiceAddress(std::string_view path);
/// The 16 characters of the setting "rewardRulesKey".
std::string ServiceKey();

/// Base64 of AES-128-ECB, and back. Nothing for a key that is not 16 bytes, or a text that does not decipher.
std::optional<std::string> AesEncryptorBase64(std::string_view text, std::string_view key);
std::optional<std::string> AesDecryptorBase64(std::string_view text, std::string_view key);

/// Gets nothing when the reply cannot be unwrapped.
using UnwrappedDelegate = std::function<void(const std::optional<std::string>& result)>;

/// Posts the wrapped body in the next frame, once, with a time-out of 15 s.
void HttpPostJson(Component& component, std::string url, std::string_view jsonBody, std::string aesSecret,
                  UnwrappedDelegate success, FailDelegate fail);
/// Once, with a time-out of 5 s.
void HttpGET(Component& component, std::string url, SuccessDelegate success, FailDelegate fail);

/// Replaces a file of the data folder as a whole, on a thread of its own; on an error it stays as it was.
/// LoadFile reads what was saved at once.
void SaveFile(std::string_view fileName, std::string_view text);
std::optional<std::string> LoadFile(std::string_view fileName);

/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// To 15 significant digits, so that 0.1 + 0.2 is written "0.3".
std::string DoubleToStirng(double value);
/// The shortest text that reads back as the same float.
std::string FloatToStirng(float value);
/// 1205 gives "12.05".
std::string CentToString(int cents);
/// Lower-case hexadecimal.
std::string MD5(std::string_view text);

/// Timestamps are whole seconds since 1970.
std::int64_t ToTimestamp(DateTime instant);
DateTime FromTimestamp(std::int64_t seconds);
std::int64_t NowMillseconds();
/// The local offset from UTC, as "+0530".
std::string GetTimeZone();
std::string GetSystem();

/// 0 when the two are within 0.0000001, else the sign of a - b.
int CompareDouble(double a, double b);
/// `op` is "lessThan" or "moreThan", which include equality, "less", "more" or "equal".
bool JudgeOp(int current, std::string_view op, int value);

}  // namespace vidovaro::TavrosiSDKMoreBase
