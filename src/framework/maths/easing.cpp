/*
 * Computes the curves that need more than plain multiplication and picks a curve at run time. A
 * family supplies In and inherits the mirrored and joined forms, some of which Elastic, Back and
 * Bounce replace. H::Get picks the family, whose own Get then picks the direction.
 */
#include "framework/maths/easing.h"

#include <cmath>
#include <numbers>

namespace vidovaro::MovHelper {
namespace Easing {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.4f;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = 2.5949095f;

// Reaches 1 at k = 1, but with period 0.4 it is still about -0.001 at k = 0, so InWithPeriod
// returns the ends directly.
float GrowingWave(float k, float period) {
    return -std::exp2(10 * (k - 1)) * std::sin((k - 1 - period / 4) * 2 * kHalfTurn / period);
}

float BackIn(float k, float overshoot) {
    return k * k * (k + overshoot * (k - 1));
}

}  // namespace

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * kHalfTurn / 2);
}

float Exponential::In(float k) {
    // The power alone would give 1/1024 at k = 0.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}

float Circular::In(float k) {
    // Beyond k = 1 the root is of a negative number and gives NaN.
    return 1 - std::sqrt(1 - k * k);
}

float Elastic::In(float k) {
    return InWithPeriod(k, kElasticPeriod);
}

float Elastic::InOut(float k) {
    return Joined([](float u) { return GrowingWave(u, kElasticPeriod); }, k);
}

float Elastic::InWithPeriod(float k, float period) {
    return k == 0 || k == 1 ? k : GrowingWave(k, period);
}

float Back::In(float k) {
    return BackIn(k, kOvershoot);
}

float Back::InOut(float k) {
    // Joined halves the curve, so this larger overshoot, which dips about 0.2 below 0, ends up at
    // about 0.1, as in In.
    return Joined([](float u) { return BackIn(u, kInOutOvershoot); }, k);
}

float Bounce::In(float k) {
    // Here Out holds the formula. The inherited Out would call In, and the two would recurse
    // without end.
    return Mirrored(Out, k);
}

float Bounce::Out(float k) {
    constexpr float kSpan = 2.75f;
    // A parabola that reaches 1 where it meets the next arc, so the curve has no jumps. k = 0.5
    // falls in the second arc and gives about 0.016 + 0.75 = 0.766.
    const auto arc = [k](float centre, float lowest) {
        const float offset = k - centre / kSpan;
        return kSpan * kSpan * offset * offset + lowest;
    };
    if (k < 1 / kSpan) return arc(0, 0);
    if (k < 2 / kSpan) return arc(1.5f, 0.75f);
    if (k < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace Easing

float H::Get(Easing::EasingType easingType, MovType movType, float k) {
    using namespace Easing;
    switch (easingType) {
        case EasingType::Quadratic: return Quadratic::Get(movType, k);
        case EasingType::Cubic: return Cubic::Get(movType, k);
        case EasingType::Quartic: return Quartic::Get(movType, k);
        case EasingType::Quintic: return Quintic::Get(movType, k);
        case EasingType::Sinusoidal: return Sinusoidal::Get(movType, k);
        case EasingType::Exponential: return Exponential::Get(movType, k);
        case EasingType::Circular: return Circular::Get(movType, k);
        case EasingType::Elastic: return Elastic::Get(movType, k);
        case EasingType::Back: return Back::Get(movType, k);
        case EasingType::Bounce: return Bounce::Get(movType, k);
        default: return Linear(k);
    }
}

}  // namespace vidovaro::MovHelper
