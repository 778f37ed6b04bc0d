/*
 * Implements the spring step behind both SmoothDamp overloads, and the inverse and bounds of
 * affine maps.
 */
#include "engine/core/math.h"

namespace vidovaro {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower bound prevents a division by zero when no smoothing is asked for.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    // The step uses the spring's exact solution, so apart from rounding two half steps end where
    // one whole step does.
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + omega * offset) * deltaTime;
    const T nextOffset = (offset + drift) * decay;
    velocity = (velocity - omega * drift) * decay;

    // A negative product means the step crossed the target. It then stops there with no velocity,
    // which would otherwise carry it past on the next step.
    const bool overshot = glm::dot(offset, nextOffset) < 0;
    if (overshot) velocity = T{0};
    return overshot ? target : target + nextOffset;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2{0}, Vec2{0}, Vec2{0}};
    const float determinant = Determinant();
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Undoes the shift in the inverse's own axes: scale 2 with origin (6, 0) gives scale 0.5 and
    // origin (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up the farthest corner on each axis: a 4 by 2 rectangle after a quarter
    // turn reaches 1 across and 2 up.
    const Vec2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) * 0.5f;
    return {center - reach, center + reach};
}

}  // namespace vidovaro
