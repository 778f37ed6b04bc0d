#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace vidovaro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolates with `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Truncates toward zero and stops at the limits of `T`. NaN gives 0.
template <std::integral T = int>
constexpr T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? T{0} : static_cast<T>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(static_cast<double>(a) + b);
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds and never
/// overshoots. `velocity` carries the motion from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// Straight (not premultiplied) colour with channels in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Distances from the four edges of a rectangle.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    constexpr Margins operator+(Margins o) const {
        return {left + o.left, bottom + o.bottom, right + o.right, top + o.top};
    }
    constexpr bool operator==(const Margins&) const = default;
};

/// Axis-aligned rectangle; `min` is the bottom-left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at `fraction` of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Every edge moved outward; a negative margin moves it inward.
    Rect Widened(Margins m) const { return {min - Vec2{m.left, m.bottom}, max + Vec2{m.right, m.top}}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it sends the axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Neither turns nor shears: axis-aligned rectangles stay so.
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// False once a scale of zero has flattened the plane.
    bool IsInvertible() const { return std::abs(Determinant()) > 1e-12f; }
    /// A map that is not invertible gives the one that sends every point to the origin.
    Affine Inverse() const;
    /// The smallest axis-aligned rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace vidovaro
