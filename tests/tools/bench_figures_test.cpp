#include <gmock/gmock.h>

#include <limits>

#include "bench/figures.h"

namespace vidovaro::bench {
namespace {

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

}  // namespace
}  // namespace vidovaro::bench
