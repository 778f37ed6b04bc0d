/*
 * Checks that requests wait until the store's earlier writes are on disk, then reach the wrapped
 * client in the order they were asked for. The tests change a real SQLite store, send through the
 * client and compare what reached the fake. Held requests move on when a test calls Poll or
 * WaitForReplies, and time-outs run on the virtual clock.
 */
#include "platform/held_http_client.h"

#include <gmock/gmock.h>

#include <future>
#include <memory>

#include "platform/sqlite_store.h"
#include "platform/write_hook.h"
#include "support/fake_http.h"
#include "support/stalled_disk.h"
#include "support/temp_folder.h"

namespace vidovaro::platform {
namespace {

using testing::ElementsAre;

const std::string kHost = "https://rules.test";

class HeldHttpClientTest : public testing::Test {
protected:
    void Send(const std::string& path) {
        client.Send({.url = kHost + path}, [this, path](const HttpResponse&) { answered.push_back(path); });
    }

    std::vector<std::string> Sent() const {
        std::vector<std::string> paths;
        for (const HttpRequest& request : wire.requests) paths.push_back(request.url.substr(kHost.size()));
        return paths;
    }

    test::TempFolder folder;
    VirtualClock clock;
    SqliteStore store{folder / "save.db"};
    std::unique_ptr<test::FakeHttp> fake = std::make_unique<test::FakeHttp>();
    // Bound before client's initialiser moves the pointer away, so the tests can still read what
    // was sent. The order of these members matters: it also destroys client before the store and
    // clock it was given.
    test::FakeHttp& wire = *fake;
    HeldHttpClient client{std::move(fake), store, clock};
    std::vector<std::string> answered;
    std::promise<void> letGo;
};

TEST_F(HeldHttpClientTest, ARequestLeavesOnceTheWritesBeforeItAreOnDisk) {
    Send("/time");
    EXPECT_THAT(Sent(), ElementsAre("/time")) << "nothing was unsaved";
    {
        const std::shared_future<void> disk = letGo.get_future().share();
        const WriteHook stuck([&] { disk.wait(); });
        store.Set("cash", 5);
        // The change to cash is not committed yet, but it already holds this request back.
        Send("/submit");
        store.Commit();
        Send("/log");
        client.Poll();
        client.Poll();
        EXPECT_THAT(Sent(), ElementsAre("/time"));
        EXPECT_THAT(answered, ElementsAre("/time"));

        // The writer is blocked in the hook until this, so a Flush before it could not succeed.
        letGo.set_value();
        ASSERT_TRUE(store.Flush());
    }
    client.Poll();
    EXPECT_THAT(Sent(), ElementsAre("/time", "/submit", "/log"));
    EXPECT_THAT(answered, ElementsAre("/time", "/submit", "/log"));
}

TEST_F(HeldHttpClientTest, WaitingForRepliesWaitsForTheDiskFirst) {
    store.Set("cash", 5);
    store.Commit();
    Send("/submit");
    store.Set("cash", 6);
    Send("/later");
    client.WaitForReplies(HttpClient::kUntilEnded);
    EXPECT_THAT(Sent(), ElementsAre("/submit")) << "the second waits for a commit that has not been made";
    store.Commit();
    client.WaitForReplies(HttpClient::kUntilEnded);
    EXPECT_THAT(Sent(), ElementsAre("/submit", "/later"));
}

// While the disk refuses writes, a request that waits for them is answered when its own time-out runs out,
// counted from the moment it was asked for, and is never sent.
TEST_F(HeldHttpClientTest, ARequestHeldPastItsTimeOutFailsOnceAndIsNeverSent) {
    std::vector<HttpResponse> failures;
    {
        const test::FullDisk full;
        store.Set("cash", 5);
        client.Send({.url = kHost + "/submit", .timeoutSeconds = 15},
                    [&](const HttpResponse& response) { failures.push_back(response); });
        store.Commit();
        clock.Advance(10);
        Send("/log");
        // Brings the wait to 14.9 of the 15 seconds; the next step reaches 15, where the second
        // Poll must not report the failure again.
        clock.Advance(4.9);
        client.Poll();
        EXPECT_TRUE(failures.empty());
        clock.Advance(0.1);
        client.Poll();
        client.Poll();
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_FALSE(failures[0].Ok());
        EXPECT_EQ(failures[0].status, 0);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_TRUE(store.Flush());
    client.Poll();
    EXPECT_THAT(Sent(), ElementsAre("/log"));
    // Asked for at 10 s and sent at 15 s, /log spent 5 s of its time-out being held.
    EXPECT_DOUBLE_EQ(wire.requests.at(0).timeoutSeconds, 10) << "what was left of it";
    EXPECT_EQ(failures.size(), 1U);
    // Nothing is unsaved now, so this leaves without a Poll.
    Send("/after");
    EXPECT_THAT(Sent(), ElementsAre("/log", "/after"));
}

}  // namespace
}  // namespace vidovaro::platform
