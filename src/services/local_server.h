#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"

namespace vidovaro::platform {
class Clock;
}

namespace vidovaro::services {

/// The in-process stand-in for the game's web services, on 127.0.0.1 and a free port. It answers
/// "/timestamp" itself; other services add their routes.
class LocalServer {
public:
    struct Request {
        platform::HttpHeaders headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string contentType = "text/plain";
        std::string body;
    };

    /// Runs on a thread of the server, one handler at a time. An exception answers status 500.
    using Handler = std::function<Reply(const Request&)>;

    /// Listens from here on. Throws `std::runtime_error` when there is no port to be had.
    explicit LocalServer(const platform::Clock& clock);
    ~LocalServer();

    /// Both replace an earlier handler of the same path.
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);

    /// "http://127.0.0.1:PORT".
    std::string Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace vidovaro::services
