#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace vidovaro::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// HTTPS, or plain HTTP to a loopback host. Redirects are not followed.
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole exchange, in real time.
    double timeoutSeconds = 15.0;
    /// A longer reply body fails the request.
    std::size_t maxReplyBytes = std::size_t{16} << 20;
};

struct HttpResponse {
    /// 0 when no status line arrived.
    int status = 0;
    std::string body;
    /// Empty unless the exchange failed or the status is not a success.
    std::string error;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Non-blocking HTTP, for the main thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `callback` runs once, from a later `Poll`; never if the client is destroyed first.
    virtual void Send(HttpRequest request, Callback callback) = 0;
    /// Runs the callbacks of the requests that have ended, in the order they were sent.
    virtual void Poll() = 0;
    /// Blocks until every request has ended or is `maxSeconds` old. Runs no callback. With kUntilEnded it
    /// waits until each has ended, answered or failed by its own time-out.
    virtual void WaitForReplies(double maxSeconds) = 0;

    static constexpr double kUntilEnded = std::numeric_limits<double>::infinity();
};

}  // namespace vidovaro::platform
