#include "platform/curl_http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

#include "support/temp_folder.h"

namespace vidovaro::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs a server on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { m_server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

class CurlHttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        client->Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        client->WaitForReplies(HttpClient::kUntilEnded);
        EXPECT_FALSE(result) << "only Poll runs callbacks";
        client->Poll();
        return result.value();
    }

    httplib::Server server;
    std::unique_ptr<HttpClient> client = MakeCurlHttpClient();
};

TEST_F(CurlHttpClientTest, PostsRawBytesWithHeaders) {
    server.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
        out.body = in.get_header_value("Content-Type") + '|' + in.body;
    });
    const Serving serving(server);
    const std::string body("a\0b", 3);

    const HttpResponse response = Fetch({.method = HttpRequest::Method::Post,
                                         .url = serving.Url("/echo"),
                                         .headers = {{"Content-Type", "text/plain"}},
                                         .body = body});

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "text/plain|" + body);
}

TEST_F(CurlHttpClientTest, ErrorStatusesRedirectsAndOversizeRepliesFail) {
    server.Get("/large", [](const auto&, httplib::Response& out) { out.body.assign(100'000, 'x'); });
    server.Get("/moved", [](const auto&, httplib::Response& out) { out.set_redirect("/large"); });
    const Serving serving(server);

    const HttpResponse missing = Fetch({.url = serving.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_NE(missing.error, "");
    EXPECT_FALSE(Fetch({.url = serving.Url("/moved")}).Ok());
    EXPECT_TRUE(Fetch({.url = serving.Url("/large"), .maxReplyBytes = 100'000}).Ok());
    EXPECT_THAT(Fetch({.url = serving.Url("/large"), .maxReplyBytes = 99'999}).error, HasSubstr("too large"));
}

TEST_F(CurlHttpClientTest, AHangingHostHoldsUpNeitherPollNorShutdown) {
    std::promise<void> release;
    server.Get("/hang", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const Serving serving(server);
    client->Send({.url = serving.Url("/hang"), .timeoutSeconds = 3600}, [](const auto&) { ADD_FAILURE(); });

    std::optional<HttpResponse> timedOut;
    client->Send({.url = serving.Url("/hang"), .timeoutSeconds = 0.05}, [&](const auto& r) { timedOut = r; });
    client->WaitForReplies(0.1);
    while (!timedOut) client->Poll();
    client.reset();
    release.set_value();

    EXPECT_EQ(timedOut->status, 0);
    EXPECT_THAT(timedOut->error, HasSubstr("timed out"));
}

TEST_F(CurlHttpClientTest, PlainHttpIsForLoopbackHostsOnly) {
    for (const char* url : {"http://localhost:1/", "http://127.8.9.1/x", "http://[::1]:80"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
        EXPECT_TRUE(IsAllowedUrl(url)) << url;
        EXPECT_STREQ(AllowedScheme(url), "http") << url;
        EXPECT_THAT(Fetch({.url = url}).error, Not(HasSubstr("not HTTPS"))) << url;
    }
    // Each address keeps its own scheme, so that nothing takes HTTPS down to HTTP.
    for (const char* url : {"https://example.invalid/", "https://192.0.2.1:8443", "HTTPS://example.invalid",
                            "https://127.0.0.1/"}) {
        EXPECT_TRUE(IsAllowedUrl(url)) << url;
        EXPECT_STREQ(AllowedScheme(url), "https") << url;
    }
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "example.invalid",
                            "http://127.0.0.1@example.invalid/", "http://192.0.2.1/",
                            "HTTP://example.invalid", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(IsAllowedUrl(url)) << url;
        EXPECT_STREQ(AllowedScheme(url), "https") << url;
        EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("not HTTPS")) << url;
    }
    EXPECT_FALSE(IsAllowedUrl(""));
}

// An error or a log line shows an address without its user part, which may hold a password, whatever else
// the address holds or lacks.
TEST(WithoutUserInfo, LeavesOutWhatStandsBeforeTheHostAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://user:secret@example.invalid/", "https://example.invalid/"},
        {"HTTP://user:secret@127.0.0.1:8080/path", "HTTP://127.0.0.1:8080/path"},
        {"ftp://user@example.invalid", "ftp://example.invalid"},
        {"https://user@name:secret@example.invalid", "https://example.invalid"},
        {"user:secret@example.invalid/", "example.invalid/"},
        {" https://user:secret@example.invalid ", " https://example.invalid "},
        {"https://example.invalid/icon@2x.png?by=a@b#c@d", "https://example.invalid/icon@2x.png?by=a@b#c@d"},
        {"example.invalid/?next=https://user:secret@example.invalid",
         "example.invalid/?next=https://user:secret@example.invalid"},
        {"https://example.invalid:8443", "https://example.invalid:8443"},
        {"", ""},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(WithoutUserInfo(url), shown) << url;
}

TEST_F(CurlHttpClientTest, RefusesACertificateThatNoAuthoritySigned) {
    const test::TempFolder folder;
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    const Serving serving(secure);

    const HttpResponse response = Fetch({.url = serving.Url("/", "https")});

    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace vidovaro::platform
