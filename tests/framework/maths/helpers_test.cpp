/*
 * Checks the free maths helpers for stepping, swinging, intersecting, angles, screen points,
 * colour texts and dates. Most need no set-up, but the fixture supplies the engine for those that
 * depend on frames, camera or screen. The cases lean towards the edges: zero lengths, ends,
 * infinities and reversed dates.
 */
#include "engine/core/screen.h"
#include "framework/maths/helper.h"
#include "framework/maths/math_helper.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiHelper;
using namespace TavrosiMathHelper;
using MathsHelpers = test::EngineTest;

TEST_F(MathsHelpers, StepsNeverPassTheirTarget) {
    // The helpers return the step to add and not the new value, so moving from 5 to 2 by at most 1
    // gives -1.
    EXPECT_EQ(StepToDesiredValue(5, 2, 1), -1);
    EXPECT_NEAR(StepToDesiredValue(5, 5.4f, 1), 0.4f, 1e-6);
    // The target is 10 away, so a step of 5 covers half of each part.
    EXPECT_EQ(StepToDesiredVector3({0, 0, 0}, {6, 0, 8}, 5), Vec3(3, 0, 4));
    // With no distance left there is no direction to normalise, and the step must be zero rather
    // than NaN.
    EXPECT_EQ(StepToDesiredVector3({1, 1, 1}, {1, 1, 1}, 5), Vec3(0));
    EXPECT_EQ(StepToDesiredColor(kBlack, {1, 0, 0, 1}, 0.25f), (Color{0.25f, 0, 0, 0}));
    // The factor rises from 1 to 2, holds at 1 and falls from 3 to 5, so 1.5 and 4 are both half
    // way.
    EXPECT_FLOAT_EQ(SmoothInOutFactor(1.5f, 1, 1, 3, 2), 0.5f);
    EXPECT_EQ(SmoothInOutFactor(2.5f, 1, 1, 3, 2), 1);
    EXPECT_FLOAT_EQ(SmoothInOutFactor(4, 1, 1, 3, 2), 0.5f);
}

TEST_F(MathsHelpers, PopsAndMovesSwingAndThenSettle) {
    RunFrames();
    // The swing is 0.2 times the sine of 45 degrees, 0.14142, added to 1 here and taken from it
    // below.
    EXPECT_NEAR(ScaleHandler2(false, 0, 0.2f), 1.14142f, 1e-4);
    EXPECT_NEAR(ScaleHandler2(true, 0, 0.2f), 0.85858f, 1e-4);
    EXPECT_EQ(ScaleHandler2(true, -0.1f, 0.2f), 0);
    EXPECT_EQ(ScaleHandler2(true, 0.34f, 0.2f), 1);
    EXPECT_NE(ScaleHandler21(true, 0.34f, 0.2f), 1);
    EXPECT_FLOAT_EQ(ScaleHandler(true, 0, 5), 0.7f);

    const Vec2 to{60, 0};
    EXPECT_NEAR(MoveHandler(true, {0, 0}, to, 1, 5 * kFrame).position.x, 30, 0.01f);
    EXPECT_EQ(MoveHandler(true, {0, 0}, to, 1, 2).position, to);
    // This form first swings back behind its start, away from the target.
    EXPECT_LT(MoveHandler(false, {0, 0}, to, 1, 0.05f).position.x, 0);
    EXPECT_EQ(MoveHandler(false, {0, 0}, to, 1, 1).progress, -1);
}

TEST_F(MathsHelpers, SegmentsMeetAlsoAtTheirEnds) {
    EXPECT_EQ(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
    EXPECT_EQ(LineSegmentsIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}), Vec2(2, 0));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 0}, {2, 1}, {2, 5}));
    // Overlapping segments on one line share no single point, so there is no result.
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 0}, {1, 0}, {5, 0}));
}

TEST_F(MathsHelpers, AnglesAreSignedAndNeverNaN) {
    EXPECT_NEAR(GetAngle({-3, 0}, {0, 1}), 90, 1e-3);
    EXPECT_NEAR(GetAngle({1, 1}, {0, 1}), -45, 1e-3);
    // The forward vector is slightly longer than 1, which could push a cosine past 1, where acos
    // gives NaN.
    EXPECT_EQ(GetAngle({0, 5}, {0, 1.001f}), 0);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::pair<Vec2, Vec2> odd[] = {{{0, 0}, {0, 1}},
                                         {{kInfinity, 1}, {0, 1}},
                                         {{std::nanf(""), 0}, {0, 1}},
                                         {{1, 0}, {kInfinity, 0}},
                                         {{1, 1}, {std::nanf(""), 1}}};
    for (const auto& [direction, forward] : odd) {
        EXPECT_TRUE(std::isfinite(GetAngle(direction, forward))) << direction.x << " " << forward.x;
    }
}

TEST_F(MathsHelpers, ScreenPointsLeadBackToTheWorld) {
    EXPECT_LT(glm::distance(GetWorldPos(GetScreenPos({120, -300})), Vec3(120, -300, 0)), 0.1f);
    EXPECT_NEAR(GetWorldPos2(GetScreenPos({0, -300}), -600).y, -600, 0.1f);
    EXPECT_FALSE(IsPointerOverUIObject("Anything"));
}

TEST_F(MathsHelpers, ColourTextsClampAndTruncate) {
    // 1.2 clamps to FF, 0.5 * 255 = 127.5 is cut to 7F, and -0.3 clamps to 00.
    EXPECT_EQ(ColorText("{0}", {1.2f, 0.5f, -0.3f, 1}), "<color=#FF7F00FF>{0}</color>");
}

TEST_F(MathsHelpers, DaysAreCountedOnTheCalendar) {
    const struct {
        std::string from, to;
        int days, workingDays;
    } cases[] = {
        {"2026-12-25", "2026-12-25", 0, 0},   {"2026-12-25", "2026-12-28", 3, 1},
        {"2028-12-31", "2029-01-01", 1, 0},   {"2028-01-01", "2029-01-01", 366, 260},
        {"2026-12-28", "2026-12-25", -1, -1},
    };
    for (const auto& span : cases) {
        // The clock times make whole days differ from dates: 25 December 20:00 to 28 December
        // 01:00 is only 53 hours but counts as 3 days. Working days include the first date and not
        // the last, so Friday to Monday is 1 and Sunday to Monday is 0. A reversed span gives -1
        // whatever its length.
        const DateTime from = *ParseDateTime(span.from + "T20:00:00Z");
        const DateTime to = *ParseDateTime(span.to + (span.days == 0 ? "T21:00:00Z" : "T01:00:00Z"));
        EXPECT_EQ(GetDays(from, to), span.days) << span.from << " " << span.to;
        EXPECT_EQ(GetWorkingDays(from, to), span.workingDays) << span.from << " " << span.to;
    }
}

}  // namespace
}  // namespace vidovaro
