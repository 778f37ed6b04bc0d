/*
 * Checks the engine's basic services by their results: text formatting, damping, random numbers,
 * stored preferences, dates, the screen and camera mappings, work passed between threads, and
 * settings errors. Tests that need a running engine use CoreTest, whose fixture supplies the
 * store, the window size and the frames; the rest call the functions directly. The thread tests
 * depend on order: a posted action runs when frames run, and a pool settles its futures by the
 * time it is destroyed.
 */
#include <set>
#include <thread>

#include "engine/core/camera.h"
#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/worker_pool.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace std::chrono_literals;

class CoreTest : public test::EngineTest {
protected:
    // Local time is fixed at eight hours behind UTC, so the day tests give the same result on a
    // machine in any time zone.
    CoreTest() : EngineTest("{}", -8 * 3600) {}
};

TEST(FormatTest, FillsPlacesInEveryStyle) {
    // Several cases pin an edge. As a float, 1.005 lies just below its decimal value, yet must
    // round to 1.01; -0.001 loses its sign once it rounds to zero. A place with no argument, an
    // unknown style or a lone brace is copied as it stands, and an argument that itself reads
    // "{1}" is not filled in again.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} and {0}", 1, "two"), "two and 1"},
        {Format("{0:n0} {1:n0} {2:n0}", 1234567, -1000, 999.5), "1,234,567 -1,000 1,000"},
        {Format("{0:n2} {1:0.00} {2:0.##}", 1234.5f, 1.005f, 2.5), "1,234.50 1.01 2.5"},
        {Format("{0:0.00} {1} {2}", -0.001, 0.1f, 100000.0), "0.00 0.1 100000"},
        {Format("{0:D2}:{1:D2} #{2:X2}", 7, 123, 10), "07:123 #0A"},
        {Format("{{0}} {0} {1} {x} {0:q} {", 5), "{0} 5 {1} {x} {0:q} {"},
        {Format("{0} {1}", "{1}", "b"), "{1} b"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(SmoothDampTest, ArrivesWithoutOvershootEvenWithLongFrames) {
    // The longest frame covers the whole three seconds, so a single step has to arrive. Undamped,
    // the starting velocity of 40 would pass the target within two frames of 1/60 second: 2 * 40 /
    // 60 is 1.33.
    for (const float delta : {1.0f / 60, 0.1f, 3.0f}) {
        float value = 0;
        float velocity = 40;
        for (float time = 0; time < 3; time += delta) {
            value = SmoothDamp(value, 1, velocity, 0.15f, delta);
            ASSERT_LE(value, 1);
        }
        EXPECT_NEAR(value, 1, 0.001);
    }
}

TEST(RandomSourceTest, IntegersCoverTheRangeWithoutItsUpperBound) {
    // A fixed seed makes the 200 draws the same in every run, so the check that all four values
    // turn up cannot fail by chance.
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound back.
    EXPECT_EQ(random.Int(3, 3), 3);
    EXPECT_EQ(RandomSource(0).Next(), 0xE220A8397B1DCDAF) << "the published first value of SplitMix64";
}

TEST_F(CoreTest, StoredValuesOfTheWrongKindReadAsAbsent) {
    // One value is no number, one is finite but beyond the range of a float, and one is not a
    // number at all; each must give the caller's default, not a converted or clamped value.
    const platform::Store::Value values[] = {"text", 1e300, std::nan("")};
    for (const auto& value : values) {
        m_store.Set("key", value);
        EXPECT_EQ(Prefs::GetInt("key", 5), 5);
        EXPECT_EQ(Prefs::GetFloat("key", 5), 5);
        EXPECT_FALSE(Prefs::GetDate("key"));
    }
    // A whole number, but 2 to the power of 40 does not fit an int of 32 bits. Nor is a stored
    // number turned into text.
    m_store.Set("key", std::int64_t{1} << 40);
    EXPECT_EQ(Prefs::GetInt("key", 5), 5);
    EXPECT_EQ(Prefs::GetString("key", "none"), "none");
}

TEST_F(CoreTest, InstantsAreUtcAndDaysAreLocal) {
    const auto instant = ParseDateTime("2028-03-01T07:59:59Z");
    ASSERT_TRUE(instant);
    // The text has whole seconds, and 999 ms are cut off, not rounded up to 08:00:00.
    EXPECT_EQ(ToText(*instant + 999ms), "2028-03-01T07:59:59Z");
    // Eight hours back, 07:59:59 is 23:59:59 on the leap day; one second more is local midnight of
    // 1 March.
    EXPECT_EQ(ToText(LocalDayOf(*instant)), "2028-02-29");
    EXPECT_EQ(ToText(LocalDayOf(*instant + 1s)), "2028-03-01");
    // Refused are an empty text, a leap day in a common year, hour 24, and the first day of year
    // 1.
    for (const char* text : {"", "2027-02-29T00:00:00Z", "2027-01-01T24:00:00Z", "0001-01-01T00:00:00Z"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST_F(CoreTest, TheCanvasCoversTheReferenceSizeInAnyWindow) {
    // The canvas is 1080 by 1920, extended along one side, within limits. A window of 1920 by 1080
    // would give a width of 3413 at full height but stops at 1440, three quarters of the height;
    // one of 360 by 2000 would give a height of 6000 but stops at 2520.
    const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                           {{1080, 2340}, {1080, 2340}},
                                           {{1920, 1080}, {1440, 1920}},
                                           {{360, 2000}, {1080, 2520}}};
    for (const auto& [window, canvas] : cases) {
        m_engine->SetWindowSize(window);
        EXPECT_NEAR(glm::distance(Screen::CanvasSize(), canvas), 0, 0.01);
        // The middle of the window stays the world's origin, also where the canvas does not fill
        // the window.
        EXPECT_EQ(Screen::ToWorld(Screen::FromWindow(window * 0.5f)), Vec2{0});
    }
}

TEST_F(CoreTest, TheCameraProjectsAndCastsBackToTheSamePoint) {
    const Vec3 point{120, -300, 250};
    // The screen point is cut to two coordinates and so loses its depth; casting the ray onto the
    // plane at the point's own z brings it back.
    const Ray ray = Camera::Main().ScreenToRay(Vec2{Camera::Main().WorldToScreen(point)});
    const auto hit = Plane{.point = {0, 0, point.z}}.Cast(ray);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(glm::distance(*hit, point), 0, 0.01);
}

TEST_F(CoreTest, ActionsFromOtherThreadsRunInTheNextFrame) {
    std::thread::id ranOn;
    // Joining before any frame runs means that the action is already queued and that the other
    // thread no longer touches anything the test reads.
    std::thread([&] { m_engine->MainThread().Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(WorkerPoolTest, RunsTasksOnItsOwnThreadsAndLeavesNoneHangingWhenItGoes) {
    // Declared outside the block so that it outlives the pool and can be asked afterwards.
    std::future<int> last;
    {
        WorkerPool pool(2);
        std::vector<std::future<std::thread::id>> ids;
        for (int i = 0; i < 20; ++i) ids.push_back(pool.Run([] { return std::this_thread::get_id(); }));
        std::set<std::thread::id> threads;
        for (auto& id : ids) threads.insert(id.get());
        // One quick thread may take all twenty tasks, so two is an upper bound and not an exact
        // count.
        EXPECT_LE(threads.size(), 2u);
        EXPECT_FALSE(threads.contains(std::this_thread::get_id()));

        // Ten sleeps of 5 ms keep two threads busy for about 25 ms, so the last task is probably
        // still waiting when the block ends and the pool is destroyed.
        for (int i = 0; i < 10; ++i) {
            pool.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
        }
        last = pool.Run([] { return 7; });
    }
    // Either it ran before the pool went, or it reports that it never will.
    ASSERT_EQ(last.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    try {
        EXPECT_EQ(last.get(), 7);
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::broken_promise);
    }
}

TEST(SettingsTest, AMalformedFileIsNamedButNeverQuoted) {
    try {
        // The text breaks off inside a string, so parsing fails right at the secret value, where a
        // parser's own message might quote it.
        Settings().Merge(R"({"savePassword": "secret)", "mine.json");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("mine.json"));
        EXPECT_EQ(std::string_view(error.what()).find("secret"), std::string_view::npos);
    }
}

}  // namespace
}  // namespace vidovaro
