/*
 * Runs the downloaders against a loopback server through the real HTTP client, with their cache in
 * the device's data folder, and checks a detector that watches a screen pixel. A download asks the
 * cache first, then the server, up to five times, and hands what it got to the disk's own thread.
 * The server counts requests and fails the first few on demand, which shows whether the cache was
 * used. Both fixtures rebuild the engine around a part of their own.
 */
#include <atomic>

#include "engine/graphics/texture.h"
#include "framework/dormant/media/downloaders.h"
#include "framework/dormant/media/splash_gone_detector.h"
#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "services/local_server.h"
#include "support/engine_test.h"
#include "support/stalled_disk.h"

namespace vidovaro {
namespace {

/// The downloaders, over the real HTTP client and a loopback server.
class DownloaderTest : public test::EngineTest {
protected:
    DownloaderTest() {
        // The engine is rebuilt here, once the members exist, because it needs the real client
        // among them.
        m_engine.emplace(Platform{m_clock, m_store, *m_client, m_device, m_vibrator, m_renderer, m_audio},
                         Settings(), 1, Vec2{540, 960});
        const test::TempFolder folder;
        EXPECT_TRUE(platform::SavePng({3, 2, {255, 0, 0, 255}}, folder / "a.png"));
        m_body = platform::ReadFile(folder / "a.png").value_or("");
        m_server.Get("/file", [this](const auto&) {
            // With m_failures at 4, requests 1 to 4 get a 503 and the fifth gets the file.
            return services::LocalServer::Reply{.status = ++m_requests > m_failures ? 200 : 503,
                                                .body = m_body};
        });
    }
    // The engine belongs to the base class and would outlive m_client, which it uses, so it has to
    // go first.
    ~DownloaderTest() override { m_engine.reset(); }

    template <class Kind, class... FileName>
    Kind& Download(const FileName&... fileName) {
        // The count starts anew, so m_requests tells afterwards what this one download needed.
        m_requests = 0;
        auto& downloader = NewNode().Add<Kind>();
        downloader.StartRoutine(downloader.DownLoad(m_server.Url() + "/file", fileName...));
        EXPECT_TRUE(RunUntil([&] {
            // Replies and file writes take real time, which frames do not wait for. Waiting for
            // both in each round keeps the result independent of the machine's speed.
            m_client->WaitForReplies(platform::HttpClient::kUntilEnded);
            platform::WaitForFileWrites(platform::Store::kForever);
            return !downloader.IsWaiting();
        }));
        return downloader;
    }

    std::string CachePath(const std::string& name) const { return m_device.DataFolder() + '/' + name; }

    // The server's handler reads the body and both counters, so they are declared before the
    // server and destroyed after it. The counters are atomic because the handler answers while the
    // test's thread waits.
    std::string m_body;
    std::atomic<int> m_requests = 0;
    std::atomic<int> m_failures = 0;
    services::LocalServer m_server{m_clock};
    std::unique_ptr<platform::HttpClient> m_client = platform::MakeCurlHttpClient();
};

TEST_F(DownloaderTest, MakesFiveAttemptsAndCachesNothingFromFailedOnes) {
    m_failures = 4;
    EXPECT_EQ(Download<ZupDownloadText>().GetText(), m_body);
    m_failures = 5;
    EXPECT_TRUE(Download<ZupDownloadVideo>("film").IsFailed());
    EXPECT_EQ(m_requests, 5);
    EXPECT_FALSE(platform::FileExists(CachePath("film.mp4")));
}

TEST_F(DownloaderTest, ACachedFileSparesTheRequestUnlessItIsDamaged) {
    ASSERT_TRUE(platform::WriteFileAtomically(CachePath("picture.png"), "damaged"));
    // In the first round the damaged picture is fetched again and the film for the first time, one
    // request each. In the second both come from the cache.
    for (const int requests : {1, 0}) {
        EXPECT_EQ(Download<ZupDownloadImage>("picture").GetTexture()->Width(), 3);
        EXPECT_EQ(m_requests, requests);
        EXPECT_EQ(Download<ZupDownloadVideo>("film").GetVideoClipPath(), CachePath("film.mp4"));
        EXPECT_EQ(m_requests, requests);
    }
}

TEST_F(DownloaderTest, APictureOfMorePixelsThanAVideoFrameMayHaveIsNeitherKeptNorCached) {
    const test::TempFolder folder;
    // This has 16,781,312 pixels, 4096 more than a square of 4096.
    ASSERT_TRUE(platform::SavePng({4097, 4096}, folder / "large.png"));
    const std::string large = platform::ReadFile(folder / "large.png").value();
    ASSERT_TRUE(platform::WriteFileAtomically(CachePath("picture.png"), large));
    // A cached picture that is too large counts as damaged: it is replaced by one request.
    EXPECT_EQ(Download<ZupDownloadImage>("picture").GetTexture()->Width(), 3);
    EXPECT_EQ(m_requests, 1);

    m_body = large;
    // The server now sends the large picture each time, so all five attempts are used up although
    // every reply is a 200.
    EXPECT_TRUE(Download<ZupDownloadImage>("large").IsFailed());
    EXPECT_EQ(m_requests, 5);
    EXPECT_FALSE(platform::FileExists(CachePath("large.png")));
}

// The game's thread leaves the cache to the disk's own: a video succeeds once its file is written, a picture
// serves even if it cannot be cached.
TEST_F(DownloaderTest, KeepsItsFileOffTheGamesThreadAndAVideoSucceedsOnlyOnceItIsWritten) {
    {
        test::StalledDisk disk;
        // The hook is declared after the disk and therefore removed before the disk it refers to
        // is gone.
        const test::FileWriteHook stalled(disk.Hook());
        auto& video = NewNode().Add<ZupDownloadVideo>();
        video.StartRoutine(video.DownLoad(m_server.Url() + "/file", "film"));
        // Once the reply is in, the routine hands the file over to be written.
        EXPECT_TRUE(RunUntil([&] {
            m_client->WaitForReplies(platform::HttpClient::kUntilEnded);
            // The file can already be read back here, although its write is still held up.
            return platform::ReadFile(CachePath("film.mp4")).has_value();
        }));
        disk.WaitForOtherWrite();
        RunFrames(10);
        // Ten more frames do not end the wait, since the held write has not been reported as done.
        EXPECT_TRUE(video.IsWaiting());
        disk.LetGo();
        EXPECT_TRUE(RunUntil([&] {
            platform::WaitForFileWrites(platform::Store::kForever);
            return video.IsSuccess();
        }));
        EXPECT_EQ(Download<ZupDownloadImage>("picture").GetTexture()->Width(), 3);
        EXPECT_TRUE(platform::WaitForFileWrites(platform::Store::kForever));
        // None of the writes ran on the thread that drives the frames, where a slow disk would
        // stall the game.
        EXPECT_EQ(disk.WritesByTheCaller(), 0);
    }
    EXPECT_EQ(platform::ReadFile(CachePath("film.mp4")), m_body);
    EXPECT_EQ(platform::ReadFile(CachePath("picture.png")), m_body);

    const test::FullDisk full;
    // A video is played from its path and so fails without its file, after all five attempts. A
    // picture is served from memory.
    EXPECT_TRUE(Download<ZupDownloadVideo>("full").IsFailed());
    EXPECT_EQ(m_requests, 5);
    EXPECT_EQ(Download<ZupDownloadImage>("full").GetTexture()->Width(), 3);
}

TEST_F(DownloaderTest, RefusesNamesThatCouldLeaveTheDataFolder) {
    for (const char* name : {"../up", "a/b", "a\\b", "..", ""}) {
        EXPECT_TRUE(Download<ZupDownloadImage>(name).IsFailed()) << name;
        // The name is refused before any request is sent.
        EXPECT_EQ(m_requests, 0);
    }
}

class SplashTest : public test::EngineTest {
protected:
    struct RedScreen : platform::NullRenderer {
        platform::Bitmap ReadPixels(const platform::PixelRect& area) override {
            return {area.width, area.height, {red, 0, 0, 255}};
        }
        // One short of full red, which must not count as red yet.
        std::uint8_t red = 254;
    };

    SplashTest() {
        m_engine.emplace(Platform{m_clock, m_store, m_http, m_device, m_vibrator, m_screen, m_audio},
                         Settings(), 1, Vec2{540, 960});
    }
    // The engine draws on m_screen, which is destroyed before the base class, so the engine has to
    // go first.
    ~SplashTest() override { m_engine.reset(); }

    RedScreen m_screen;
};

TEST_F(SplashTest, ReportsOnceWhenThePixelIsFullyRed) {
    int reports = 0;
    NewNode().Add<SplashGoneDetector>().onSplashScreenHidden = [&] { ++reports; };
    RunFrames(5);
    EXPECT_EQ(reports, 0);
    m_screen.red = 255;
    // The pixel stays red for five frames, yet there is one report.
    RunFrames(5);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace vidovaro
