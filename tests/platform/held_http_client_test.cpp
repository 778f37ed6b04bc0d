#include "platform/held_http_client.h"

#include <gmock/gmock.h>

#include <future>
#include <memory>

#include "platform/sqlite_store.h"
#include "platform/write_hook.h"
#include "support/fake_http.h"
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
    SqliteStore store{folder / "save.db"};
    std::unique_ptr<test::FakeHttp> fake = std::make_unique<test::FakeHttp>();
    test::FakeHttp& wire = *fake;
    HeldHttpClient client{std::move(fake), store};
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
        Send("/submit");
        store.Commit();
        Send("/log");
        client.Poll();
        client.Poll();
        EXPECT_THAT(Sent(), ElementsAre("/time"));
        EXPECT_THAT(answered, ElementsAre("/time"));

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
    client.WaitForReplies(0);
    EXPECT_THAT(Sent(), ElementsAre("/submit")) << "the second waits for a commit that has not been made";
    store.Commit();
    client.WaitForReplies(0);
    EXPECT_THAT(Sent(), ElementsAre("/submit", "/later"));
}

}  // namespace
}  // namespace vidovaro::platform
