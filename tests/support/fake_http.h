#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http.h"

namespace vidovaro::test {

/// Records requests and answers them at the next `Poll`. Replies are scripted by the end of the address
/// ("/config"); a request with no script fails as a refused connection does.
class FakeHttp final : public platform::HttpClient {
public:
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    static platform::HttpResponse Success(std::string body) { return {200, std::move(body), {}}; }
    static platform::HttpResponse Failure(int status = 0, std::string error = "could not connect") {
        return {status, {}, std::move(error)};
    }

    /// Answers one request. Queued replies go first, in order.
    void Queue(const std::string& path, platform::HttpResponse response);
    /// Answers every request.
    void Serve(const std::string& path, platform::HttpResponse response);
    void Serve(const std::string& path, Handler handler);

    std::vector<platform::HttpRequest> RequestsTo(std::string_view path) const;

    void Send(platform::HttpRequest request, Callback callback) override;
    void Poll() override;
    void WaitForReplies(double) override {}

    /// Every request sent so far.
    std::vector<platform::HttpRequest> requests;
    /// While set, requests stay in flight.
    bool hanging = false;

private:
    platform::HttpResponse Answer(const platform::HttpRequest& request);

    std::vector<std::pair<platform::HttpRequest, Callback>> m_inFlight;
    std::map<std::string, std::deque<platform::HttpResponse>> m_queued;
    std::map<std::string, Handler> m_handlers;
};

}  // namespace vidovaro::test
