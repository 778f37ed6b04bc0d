/*
 * Holds each request with its callback until Poll, then answers it from what the test has
 * scripted. A queued reply is used up first, and a lasting handler is asked next. With neither,
 * the request fails.
 */
#include "support/fake_http.h"

namespace vidovaro::test {

using platform::HttpRequest;
using platform::HttpResponse;

void FakeHttp::Queue(const std::string& path, HttpResponse response) {
    m_queued[path].push_back(std::move(response));
}

void FakeHttp::Serve(const std::string& path, HttpResponse response) {
    Serve(path, [response = std::move(response)](const HttpRequest&) { return response; });
}

void FakeHttp::Serve(const std::string& path, Handler handler) {
    m_handlers[path] = std::move(handler);
}

std::vector<HttpRequest> FakeHttp::RequestsTo(std::string_view path) const {
    std::vector<HttpRequest> matching = requests;
    std::erase_if(matching, [&](const HttpRequest& request) { return !request.url.ends_with(path); });
    return matching;
}

void FakeHttp::Send(HttpRequest request, Callback callback) {
    requests.push_back(request);
    m_inFlight.emplace_back(std::move(request), std::move(callback));
}

void FakeHttp::Poll() {
    if (hanging) return;
    // The list is emptied before the callbacks run, so a callback may send again: its request
    // waits for the next Poll and does not disturb this loop.
    for (const auto& [request, callback] : std::exchange(m_inFlight, {})) callback(Answer(request));
}

HttpResponse FakeHttp::Answer(const HttpRequest& request) {
    for (auto& [path, replies] : m_queued) {
        // A path whose replies are used up is passed over, so the request can still reach a
        // handler.
        if (replies.empty() || !request.url.ends_with(path)) continue;
        HttpResponse reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }
    for (const auto& [path, handler] : m_handlers) {
        if (request.url.ends_with(path)) return handler(request);
    }
    return Failure();
}

}  // namespace vidovaro::test
