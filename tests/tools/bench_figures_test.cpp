/*
 * Pins down how benchmark figures are judged and printed. Values are put straight into a Figures,
 * or raised scene by scene through RaiseTo, and then go to MissedFigures for the verdict or to
 * JsonLine for the report. The thread through the tests is the value that is not a number: it has
 * to count as a miss, outlast every later scene and still leave the last line parseable.
 */
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "bench/figures.h"

namespace vidovaro::bench {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(BenchFigures, AFigureOverItsLimitOrNotANumberFailsTheRunAndOneAtItsLimitDoesNot) {
    struct Case {
        double value;
        bool missed;
    };
    // The limit of `fresh` is 2, and 2 itself passes. NaN needs its own case because every ordered
    // comparison with it is false, so a bare `value > limit` would let it through.
    const Case kCases[] = {{0, false},
                           {2, false},
                           {2.0001, true},
                           {std::numeric_limits<double>::infinity(), true},
                           {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& [value, missed] : kCases) {
        Figures figures;
        figures.fresh.value = value;
        const std::vector<std::string_view> expected =
            missed ? std::vector<std::string_view>{"fresh_mib"} : std::vector<std::string_view>{};
        EXPECT_EQ(MissedFigures(figures), expected) << value;
    }
    // Two misses at once come back in the order of the figures, and the untouched ones, still at
    // their defaults, are not listed.
    Figures figures;
    figures.frame.value = 1.5;
    figures.memory.value = 81;
    EXPECT_THAT(MissedFigures(figures), testing::ElementsAre("frame_ratio", "extra_mib"));
}

// A figure taken over scenes keeps the worst of them and the scene that gave it; one scene measured as not a
// number is the worst, whatever the scenes before and after it gave.
TEST(BenchFigures, AFigureTakenOverScenesKeepsTheWorstAndItsSceneAndANumberThatIsNotOneFailsIt) {
    struct Case {
        std::vector<double> scenes;
        double value;
        std::string_view scene;
    };
    // NaN outranks even infinity, and the first NaN stays: in {0.5, NaN, NaN} the scene remains
    // "2".
    const Case kCases[] = {
        {{0.5, 0.9, 0.7}, 0.9, "2"},   {{0.5, kNaN, 0.7}, kNaN, "2"},       {{kNaN, 0.5}, kNaN, "1"},
        {{0.5, 0.7, kNaN}, kNaN, "3"}, {{0.5, kInfinity, kNaN}, kNaN, "3"}, {{0.5, kNaN, kNaN}, kNaN, "2"},
    };
    const std::string_view names[] = {"1", "2", "3"};
    for (const auto& [scenes, value, scene] : kCases) {
        SCOPED_TRACE(testing::PrintToString(scenes));
        Figures figures;
        for (std::size_t each = 0; each < scenes.size(); ++each)
            figures.p99.RaiseTo(scenes[each], names[each]);
        EXPECT_THAT(figures.p99.value, testing::NanSensitiveDoubleEq(value));
        EXPECT_EQ(figures.p99.scene, scene);
        // The finite worst here, 0.9, is within the limit of `p99`, so a miss can come only from
        // NaN.
        EXPECT_EQ(MissedFigures(figures).empty(), !std::isnan(value));
    }
}

// The last line of a run is read by a program: it is JSON however the run went.
TEST(BenchFigures, TheLastLineIsJsonWithANullForWhatIsNotANumberOrWasNotMeasured) {
    Figures figures;
    for (Figure* figure : {&figures.frame, &figures.p99, &figures.p999, &figures.update, &figures.open,
                           &figures.start, &figures.memory, &figures.fresh})
        figure->value = 0.25;
    // Printed with four decimals and rounded: 1.23456 becomes 1.2346.
    figures.start.value = 1.23456;
    EXPECT_EQ(JsonLine(figures),
              R"({"frame_ratio": 0.2500, "p99_ratio": 0.2500, "p999_ratio": 0.2500, "update_ratio": 0.2500, )"
              R"("open_ratio": 0.2500, "start_ratio": 1.2346, "extra_mib": 0.2500, "fresh_mib": 0.2500})");

    // JSON has no literal for NaN or infinity, so both turn into null while the other figures keep
    // their numbers.
    figures.p99.value = kNaN;
    figures.memory.value = -kInfinity;
    const auto missed = nlohmann::json::parse(JsonLine(figures));
    EXPECT_TRUE(missed["p99_ratio"].is_null());
    EXPECT_TRUE(missed["extra_mib"].is_null());
    EXPECT_EQ(missed["frame_ratio"], 0.25);
    EXPECT_FALSE(missed.contains("error"));

    // The quotes, backslash and line break need escaping, and \xff is not valid UTF-8; it comes
    // back as U+FFFD, the bytes ef bf bd. With an error given, all eight figures are null, even
    // those that hold a value, and the error makes the ninth key.
    const std::string error = "the benchmark expected \"a\\b\"\n(open pages: UIPPAdd) \xff";
    const auto stopped = nlohmann::json::parse(JsonLine(figures, error));
    ASSERT_EQ(stopped.size(), 9U);
    for (const Figure& figure : figures.All())
        EXPECT_TRUE(stopped[std::string(figure.key)].is_null()) << figure.key;
    EXPECT_EQ(stopped["error"], "the benchmark expected \"a\\b\"\n(open pages: UIPPAdd) \xef\xbf\xbd");
}

}  // namespace
}  // namespace vidovaro::bench
