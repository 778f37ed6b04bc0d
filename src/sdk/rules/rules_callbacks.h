#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vidovaro {

struct TavrosiSDKMoreConfig;

using OpenTavrosiSDKMoreSuccess = std::function<void(std::shared_ptr<const TavrosiSDKMoreConfig> config)>;
using OpenTavrosiSDKMoreFail = std::function<void(const std::string& message)>;

/// Times are the service's, in whole seconds since 1970. A code is an HTTP status, 0 for a network error
/// or -1 for a refusal or an unreadable reply.
using ReviewSuccessDelegate = std::function<void(const std::string& reviewId, std::int64_t timestamp)>;
using ReviewFailDelegate = std::function<void(std::int64_t code, const std::string& message)>;
using GetTimestampSuccess = std::function<void(std::int64_t seconds)>;
using GetTimestampFail = std::function<void(std::int64_t code, const std::string& message)>;

}  // namespace vidovaro
