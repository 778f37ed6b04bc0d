#pragma once

/// Easing curves that turn a progress k from 0 to 1 into an eased factor. None of them clamps k.
namespace vidovaro::MovHelper {

enum class MovType { In, Out, InOut, Invalid };

namespace Easing {

enum class EasingType {
    Linear,
    Quadratic,
    Cubic,
    Quartic,
    Quintic,
    Sinusoidal,
    Exponential,
    Circular,
    Elastic,
    Back,
    Bounce
};

constexpr float Linear(float k) {
    return k;
}

/// The Out form of the curve `in`: the same run backwards.
template <class Curve>
float Mirrored(Curve in, float k) {
    return 1 - in(1 - k);
}

/// The InOut form of the curve `in`: itself for the first half, its mirror for the second.
template <class Curve>
float Joined(Curve in, float k) {
    return k < 0.5f ? in(2 * k) / 2 : 1 - in(2 - 2 * k) / 2;
}

/// Derives the other forms of a family from its `In`; a family may replace them.
template <class F>
struct Family {
    static float Out(float k) { return Mirrored(F::In, k); }
    static float InOut(float k) { return Joined(F::In, k); }

    static float Get(MovType type, float k) {
        switch (type) {
            case MovType::In: return F::In(k);
            case MovType::Out: return F::Out(k);
            case MovType::InOut: return F::InOut(k);
            default: return Linear(k);
        }
    }
};

struct Quadratic : Family<Quadratic> {
    static float In(float k) { return k * k; }
};

struct Cubic : Family<Cubic> {
    static float In(float k) { return k * k * k; }
};

struct Quartic : Family<Quartic> {
    static float In(float k) { return k * k * k * k; }
};

struct Quintic : Family<Quintic> {
    static float In(float k) { return k * k * k * k * k; }
};

struct Sinusoidal : Family<Sinusoidal> {
    static float In(float k);
};

struct Exponential : Family<Exponential> {
    static float In(float k);
};

struct Circular : Family<Circular> {
    static float In(float k);
};

struct Elastic : Family<Elastic> {
    static float In(float k);
    /// Misses 0 and 1 at its ends by about 0.0005.
    static float InOut(float k);
    /// The In form with a chosen period, exact at both ends.
    static float InWithPeriod(float k, float period);
};

struct Back : Family<Back> {
    static float In(float k);
    static float InOut(float k);
};

struct Bounce : Family<Bounce> {
    static float In(float k);
    static float Out(float k);
};

}  // namespace Easing

namespace H {

/// The curve chosen at run time; an unknown family or direction is linear.
float Get(Easing::EasingType easingType, MovType movType, float k);

}  // namespace H

}  // namespace vidovaro::MovHelper
