#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/http.h"

namespace vidovaro {

class Component;

using SuccessDelegate = std::function<void(const std::string& result)>;
/// The code is the HTTP status, 0 when none arrived, or -1 for a failure of the SDK's own.
using FailDelegate = std::function<void(std::int64_t code, const std::string& errorMsg)>;

enum class HttpMethod { GET, POST, POSTJSON };

/// A request of the SDK core. Both kinds of POST carry JSON.
struct HttpBean {
    HttpMethod method = HttpMethod::GET;
    std::string url;
    std::string rawbody;
    platform::HttpHeaders headers;
};

/// How often a request is tried, and who hears of the outcome.
struct HttpRetryPlan {
    int retryTimes = 1;     ///< Attempts in all.
    int retryInterval = 0;  ///< Seconds from the end of one attempt to the next.
    /// Answers whether the reply is accepted; one that is not counts as a failed attempt.
    std::function<bool(const std::string& result)> success;
    /// After the last attempt has failed.
    FailDelegate fail;
    /// At the very end, either way.
    std::function<void(bool isSuccess)> last;
};

/// No callback of these functions runs once `mono` has been destroyed.
namespace TavrosiSDKBase {

HttpBean BuildGet(std::string url);
HttpBean BuildPostJson(std::string url, std::string body);

/// Sends the request as it is, but for a reply above 1 MiB, which fails it.
void SendRequest(Component& mono, platform::HttpRequest request, SuccessDelegate success, FailDelegate fail);
/// One attempt with a time-out of 5 s.
void HttpSend(Component& mono, const HttpBean& bean, SuccessDelegate success, FailDelegate fail);
void HttpSendWithRetry(Component& mono, HttpBean bean, HttpRetryPlan plan);

}  // namespace TavrosiSDKBase
}  // namespace vidovaro
