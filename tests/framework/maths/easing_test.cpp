/*
 * Compares the easing curves with precomputed values, once as plain curves over 0 to 1 and once as
 * tweens that take a time, a start, a change and a duration. The two families are checked apart
 * because their elastic curves differ.
 */
#include "framework/maths/easing.h"

#include <gtest/gtest.h>

#include "framework/maths/tween.h"

namespace vidovaro {
namespace {

using MovHelper::MovType;
using enum MovHelper::Easing::EasingType;

TEST(Easing, CurvesMatchTheStandardEquations) {
    const struct {
        MovHelper::Easing::EasingType type;
        float in, out, inOutEarly, inOutLate;
    } cases[] = {
        {Linear, 0.33000f, 0.33000f, 0.33000f, 0.78000f},
        {Quadratic, 0.10890f, 0.55110f, 0.21780f, 0.90320f},
        {Cubic, 0.03594f, 0.69924f, 0.14375f, 0.95741f},
        {Quartic, 0.01186f, 0.79849f, 0.09487f, 0.98126f},
        {Quintic, 0.00391f, 0.86499f, 0.06262f, 0.99175f},
        {Sinusoidal, 0.13137f, 0.49546f, 0.24548f, 0.88526f},
        {Exponential, 0.00962f, 0.89847f, 0.04737f, 0.98969f},
        {Circular, 0.05602f, 0.74236f, 0.12437f, 0.94900f},
        {Elastic, -0.00437f, 0.95391f, 0.02784f, 1.00834f},
        {Back, -0.08822f, 0.95130f, -0.04841f, 1.09807f},
        {Bounce, 0.13269f, 0.82356f, 0.06289f, 0.87580f},
    };
    for (const auto& curve : cases) {
        SCOPED_TRACE(static_cast<int>(curve.type));
        const auto at = [&](MovType form, float k) { return MovHelper::H::Get(curve.type, form, k); };
        EXPECT_NEAR(at(MovType::In, 0.33f), curve.in, 1e-4);
        EXPECT_NEAR(at(MovType::Out, 0.33f), curve.out, 1e-4);
        EXPECT_NEAR(at(MovType::InOut, 0.33f), curve.inOutEarly, 1e-4);
        EXPECT_NEAR(at(MovType::InOut, 0.78f), curve.inOutLate, 1e-4);
        // An invalid form hands the input back, even beyond 1.
        EXPECT_EQ(at(MovType::Invalid, 1.5f), 1.5f);
        // InOut cannot join this loop, as its elastic form ends at 1.000488, outside the
        // tolerance.
        for (const float end : {0.0f, 1.0f}) {
            EXPECT_NEAR(at(MovType::In, end), end, 1e-6);
            EXPECT_NEAR(at(MovType::Out, end), end, 1e-6);
        }
    }
}

TEST(Easing, TweenScalesTheCurvesAndHasAnElasticOfItsOwn) {
    // Half of the duration gives 1 - 0.5² = 0.75 of the change: 10 + 0.75 * 8 = 16.
    EXPECT_FLOAT_EQ(Tween::Quad::EaseOut(1, 10, 8, 2), 16);
    // At this time the wave is at its crest, so the value overshoots 1 by 2 to the power of -1.5,
    // which is 0.35355.
    EXPECT_NEAR(Tween::Elastic::EaseOut(0.15f, 0, 1, 1), 1.35355f, 1e-4);
    EXPECT_EQ(Tween::Elastic::EaseInOut(2, 10, 8, 2), 18);
    EXPECT_NEAR(MovHelper::Easing::Elastic::InOut(1), 1.000488f, 1e-5);
    for (const float t : {0.1f, 0.3f, 0.7f, 1.9f}) {
        const float straight = 7 + 3 * (t / 2);
        EXPECT_EQ(Tween::Linear::EaseIn(t, 7, 3, 2), straight) << t;
        EXPECT_EQ(Tween::Linear::EaseOut(t, 7, 3, 2), straight) << t;
        EXPECT_EQ(Tween::Linear::EaseInOut(t, 7, 3, 2), straight) << t;
        EXPECT_EQ(Tween::Linear::easeNone(t, 7, 3, 2), straight) << t;
    }
}

}  // namespace
}  // namespace vidovaro
