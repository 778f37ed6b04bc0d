#pragma once

#include "framework/maths/easing.h"

/// The easing curves in their four-argument form: elapsed time t, start value b, change c, duration d.
namespace vidovaro::Tween {

template <class F>
struct Scaled {
    static float EaseIn(float t, float b, float c, float d) { return b + c * F::In(t / d); }
    static float EaseOut(float t, float b, float c, float d) { return b + c * F::Out(t / d); }
    static float EaseInOut(float t, float b, float c, float d) { return b + c * F::InOut(t / d); }
};

/// Exactly c·t/d + b in every form, which the derived forms would miss by a rounding.
struct LinearCurve {
    static float In(float k) { return k; }
    static float Out(float k) { return k; }
    static float InOut(float k) { return k; }
};

/// Swings with other periods than MovHelper's elastic curve, and is exact at the ends of every form.
struct ElasticCurve : MovHelper::Easing::Family<ElasticCurve> {
    static float In(float k) { return MovHelper::Easing::Elastic::InWithPeriod(k, 0.3f); }
    static float InOut(float k) {
        const auto in = [](float u) { return MovHelper::Easing::Elastic::InWithPeriod(u, 0.45f); };
        return MovHelper::Easing::Joined(in, k);
    }
};

struct Linear : Scaled<LinearCurve> {
    static float easeNone(float t, float b, float c, float d) { return EaseIn(t, b, c, d); }
};
using Quad = Scaled<MovHelper::Easing::Quadratic>;
using Cubic = Scaled<MovHelper::Easing::Cubic>;
using Quart = Scaled<MovHelper::Easing::Quartic>;
using Quint = Scaled<MovHelper::Easing::Quintic>;
using Sine = Scaled<MovHelper::Easing::Sinusoidal>;
using Expo = Scaled<MovHelper::Easing::Exponential>;
using Circ = Scaled<MovHelper::Easing::Circular>;
using Elastic = Scaled<ElasticCurve>;
using Back = Scaled<MovHelper::Easing::Back>;
using Bounce = Scaled<MovHelper::Easing::Bounce>;

}  // namespace vidovaro::Tween
