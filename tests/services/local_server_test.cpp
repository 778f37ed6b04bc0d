/*
 * Starts the local server on a virtual clock and talks to it through the real curl client, so
 * routing, status codes and shutdown are tested over an actual connection.
 */
#include "services/local_server.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/curl_http_client.h"

namespace vidovaro::services {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

// The callback writes into a local variable, so the reply has to be waited for and delivered by
// Poll before the function returns. Without a reply from a server the status is 0.
HttpResponse Fetch(HttpRequest request) {
    const auto client = platform::MakeCurlHttpClient();
    HttpResponse result;
    client->Send(std::move(request), [&](const HttpResponse& response) { result = response; });
    client->WaitForReplies(platform::HttpClient::kUntilEnded);
    client->Poll();
    return result;
}

TEST(LocalServer, TellsTheTimeOfItsClock) {
    platform::VirtualClock clock(5'000);
    const LocalServer server(clock);
    clock.Advance(1.5);
    clock.Skip(-4);

    // The clock starts at 5,000 ms, gains 1,500 and loses 4,000, which leaves 2,500.
    EXPECT_EQ(Fetch({.url = server.Url() + "/timestamp"}).body, R"({"timestamp":2500})");
}

TEST(LocalServer, RoutesByMethodAndPathAndOutlivesAHandlerThatThrows) {
    const platform::VirtualClock clock;
    LocalServer server(clock);
    server.Get("/broken", [](const auto&) -> LocalServer::Reply { throw std::runtime_error("broken"); });
    server.Post("/echo",
                [](const LocalServer::Request& request) { return LocalServer::Reply{.body = request.body}; });

    EXPECT_EQ(Fetch({.url = server.Url() + "/broken"}).status, 500);
    // The path exists for Post only, so a Get finds nothing.
    EXPECT_EQ(Fetch({.url = server.Url() + "/echo"}).status, 404);
    EXPECT_EQ(Fetch({.method = HttpRequest::Method::Post, .url = server.Url() + "/echo", .body = "hi"}).body,
              "hi");
}

TEST(LocalServer, CanBeStoppedAsSoonAsItHasStarted) {
    const platform::VirtualClock clock;
    std::string url;
    // Each server is a temporary that is destroyed at the end of the statement, right after its
    // start.
    for (int i = 0; i < 20; ++i) url = LocalServer(clock).Url();

    EXPECT_EQ(Fetch({.url = url + "/timestamp"}).status, 0);
}

}  // namespace
}  // namespace vidovaro::services
