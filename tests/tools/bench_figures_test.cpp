#include <gmock/gmock.h>

#include <limits>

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
        EXPECT_EQ(MissedFigures(figures).empty(), !std::isnan(value));
    }
}

}  // namespace
}  // namespace vidovaro::bench
