/*
 * Checks the arithmetic that turns raw frame timings into benchmark figures. Samples gives
 * percentiles and worsts, PagesToMib turns page faults into memory, and OpeningFrames decides when
 * a page has finished opening. Weigh then brings these together: it divides a scene's timings by
 * its reference and raises the figures that the scene counts for. The expected values are worked
 * out by hand from small inputs, and NaN is fed in to see that it is never averaged or sorted
 * away.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <limits>
#include <numeric>
#include <string>
#include <thread>

#include "bench/measures.h"
#include "support/sanitizers.h"

namespace vidovaro::bench {
namespace {

using testing::NanSensitiveDoubleEq;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Samples Of(std::initializer_list<double> values) {
    Samples samples;
    for (const double value : values) samples.Add(value);
    return samples;
}

TEST(BenchSamples, APercentileIsTheSmallestSampleThatItsShareDoesNotExceed) {
    Samples thousand;
    // Added from the largest down, so a percentile that relied on the order of arrival would fail.
    // With 1000 samples the rank is the share itself: 99.9 percent is the 999th smallest.
    for (int sample = 1000; sample >= 1; --sample) thousand.Add(sample);
    EXPECT_EQ(thousand.Median(), 500);
    EXPECT_EQ(thousand.Percentile(99), 990);
    EXPECT_EQ(thousand.Percentile(99.9), 999);
    EXPECT_EQ(thousand.Worst(), 1000);

    // 99 percent of ten samples is 9.9, which rounds up to the tenth. WorstSince goes by the order
    // of adding instead: in {50, 10, 20, 15} it skips the 50 and finds 20.
    const Samples ten = Of({5, 1, 9, 3, 7, 2, 8, 4, 6, 10});
    EXPECT_EQ(ten.Median(), 5);
    EXPECT_EQ(ten.Percentile(99), 10) << "a share of a sample counts as the whole of it";
    EXPECT_EQ(ten.WorstSince(3), 10);
    EXPECT_EQ(Of({50, 10, 20, 15}).WorstSince(1), 20);

    // One NaN spoils every percentile, wherever it would have been sorted. WorstSince(3) starts
    // after it and sees only the 4.
    const Samples broken = Of({1, 2, kNaN, 4});
    for (const double percent : {50.0, 99.0, 100.0})
        EXPECT_THAT(broken.Percentile(percent), NanSensitiveDoubleEq(kNaN)) << percent;
    EXPECT_THAT(broken.WorstSince(1), NanSensitiveDoubleEq(kNaN));
    EXPECT_EQ(broken.WorstSince(3), 4);
}

// The memory that a frame touches for the first time is counted in minor page faults: one for each page
// that the thread touches first.
TEST(BenchMeasures, PagesFaultedInAreTheMemoryTouched) {
#if defined(VIDOVARO_ADDRESS_SANITIZER) || defined(VIDOVARO_THREAD_SANITIZER)
    GTEST_SKIP() << "the sanitizers touch memory of their own for each page";
#endif
    constexpr std::size_t kMib = 1 << 20;
    constexpr std::size_t kTouched = 8 * kMib;
    // An anonymous private mapping gets its pages only when they are first written, so none of the
    // 8 MiB has been touched yet.
    void* memory = mmap(nullptr, kTouched, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    // One huge page would be faulted in at once.
    madvise(memory, kTouched, MADV_NOHUGEPAGE);
    std::int64_t faults = 0;
    // RUSAGE_THREAD covers the calling thread alone, so both readings have to be taken on the
    // thread that does the writing.
    std::thread([&] {
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        // Volatile keeps the compiler from dropping writes that nothing reads.
        auto* bytes = static_cast<volatile char*>(memory);
        // The step is smaller than a page, so no page is missed; further writes to the same page
        // cause no new fault.
        for (std::size_t at = 0; at < kTouched; at += 512) bytes[at] = 1;
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        faults = after.ru_minflt - before.ru_minflt;
    }).join();
    munmap(memory, kTouched);
    // With pages of 4 KiB, 8 MiB is 2048 faults. The tolerance of 0.1 MiB leaves room for about 25
    // more, such as those of the thread's own stack.
    EXPECT_NEAR(PagesToMib(faults), 8, 0.1) << faults << " faults";
}

/// Paints from the press on, "s" for one that showed every picture sharp and "b" for one that did not, and
/// sharp ones once those run out.
OpeningFrames Open(std::string_view paints) {
    OpeningFrames opening;
    // Painted returns whether the opening goes on, so the loop ends by itself once it is over.
    for (std::size_t paint = 0; opening.Painted(paint >= paints.size() || paints[paint] == 's'); ++paint) {
        // Keeps an opening that never ends from hanging the test; the frame count then fails the
        // comparison.
        if (opening.Frames() > 1000) break;
    }
    return opening;
}

TEST(BenchMeasures, AnOpeningLastsUntilItsLastPaintIsSharpAndAtLeastHalfASecond) {
    struct Case {
        const char* name;
        std::string paints;
        int frames;
        int sharpFrom;
    };
    // Half a second is 30 frames here. A blurred paint at frame 30 carries the opening on until
    // the next sharp one: 29 sharp and one blurred give 31 frames, sharp from 31. A blur at frame
    // 6 only moves the sharp start to 7, as the remaining frames fit in the half second.
    const Case kCases[] = {
        {"sharp from the press", "", 30, 1},
        {"sharp from the second frame", "b", 30, 2},
        {"blurred until the last frame of the half second", std::string(29, 'b'), 30, 30},
        {"blurred for longer", std::string(44, 'b'), 45, 45},
        {"blurred again for a frame", "sssssb", 30, 7},
        {"blurred again in the last frame", std::string(29, 's').append("b"), 31, 31},
        {"blurred again across the end of the half second", std::string(25, 's').append("bbbbbb"), 32, 32},
    };
    for (const auto& [name, paints, frames, sharpFrom] : kCases) {
        SCOPED_TRACE(name);
        const OpeningFrames opening = Open(paints);
        EXPECT_EQ(opening.Frames(), frames);
        EXPECT_EQ(opening.SharpFrom(), sharpFrom);
    }
}

/// A scene of the frames given, each of 10 ms of which `logic` is logic, against a reference of 10 ms.
Timings Scene(std::initializer_list<double> frames, double logic = 0.1, double freshMib = 0.5) {
    Timings timings;
    for (const double frame : frames) {
        timings.frames.Add(frame);
        timings.logic.Add(logic);
        timings.fresh.Add(freshMib);
    }
    // The reference is a constant 10, so each ratio below is simply the time divided by ten.
    for (int frame = 0; frame < 15; ++frame) timings.reference.Add(10);
    return timings;
}

TEST(BenchMeasures, EachFigureTakesTheWorstOfTheScenesThatItCountsAndNamesIt) {
    using enum vidovaro::bench::Scene::Counts;
    // None keeps a scene's frames out of the ratios, yet "page open" still gives its openings and
    // fresh memory. The launch, with its last flag set, gives neither. Tail lets "slow disk" count
    // for p999 but not for the median, p99 or logic.
    const vidovaro::bench::Scene launch{"launch", nullptr, None, true}, idle{"idle", nullptr},
        pages{"page open", nullptr, None}, spin{"auto-spin", nullptr}, slow{"slow disk", nullptr, Tail};
    Timings opening = Scene({90, 90, 90}, 50, 1.5);
    // The slower opening decides: 25 against the reference of 10 is 2.5.
    opening.openings = {{"a", 25, 2}, {"b", 12, 1}};

    Figures figures;
    // The launch's frames would be the worst of every figure.
    Weigh(launch, Scene({500, 500}, 500, 100), figures);
    Weigh(idle, Scene({5, 6, 7}, 0.2), figures);
    Weigh(pages, opening, figures);
    Weigh(spin, Scene({8, 8, 8, 9}, 0.1, 1), figures);
    Weigh(slow, Scene({9, 9, 9, 25}, 0.4, 1.2), figures);

    struct Expected {
        const Figure& figure;
        double value;
        std::string_view scene;
    };
    // Idle has a median of 6 and auto-spin of 8, hence 0.8; auto-spin's 9 gives the p99. The 25 of
    // the slow disk shows up only in p999, and its logic of 0.4 does not displace idle's 0.2,
    // which gives 0.02.
    const Expected kExpected[] = {
        {figures.frame, 0.8, "auto-spin"},
        {figures.p99, 0.9, "auto-spin"},
        {figures.p999, 2.5, "slow disk"},
        {figures.update, 0.02, "idle"},
        {figures.open, 2.5, "page open"},
        {figures.fresh, 1.5, "page open"},
        {figures.start, 0, ""},
        {figures.memory, 0, ""},
    };
    for (const auto& [figure, value, scene] : kExpected) {
        EXPECT_DOUBLE_EQ(figure.value, value) << figure.key;
        EXPECT_EQ(figure.scene, scene) << figure.key;
    }
    EXPECT_THAT(MissedFigures(figures), testing::IsEmpty());

    // A scene measured as not a number fails what it counts for, whatever the scenes after it give.
    Timings broken = Scene({1, 1, kNaN}, kNaN, kNaN);
    broken.openings = {{"c", kNaN, 1}};
    // The pages scene can spoil only the two figures that it counts for, and the good idle scene
    // after it does not clear them.
    Weigh(pages, broken, figures);
    Weigh(idle, Scene({1}), figures);
    EXPECT_THAT(MissedFigures(figures), testing::ElementsAre("open_ratio", "fresh_mib"));
    // Auto-spin counts for the frame and logic figures too, so the same broken timings now fail
    // four more.
    Weigh(spin, broken, figures);
    Weigh(slow, Scene({1}), figures);
    EXPECT_THAT(MissedFigures(figures), testing::ElementsAre("frame_ratio", "p99_ratio", "p999_ratio",
                                                             "update_ratio", "open_ratio", "fresh_mib"));
    EXPECT_EQ(figures.frame.scene, "auto-spin");
    EXPECT_EQ(figures.open.scene, "page open");
}

}  // namespace
}  // namespace vidovaro::bench
