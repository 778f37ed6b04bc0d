/*
 * Gives animations their values for a moment in time: fades, limited steps, bouncing scales and
 * overshooting moves, plus a segment intersection. The StepTo functions return the step to add,
 * not the new value. The scale and move handlers keep no state: the caller passes the elapsed
 * time, and Swing supplies the fading wobble.
 */
#include "framework/maths/math_helper.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace vidovaro::TavrosiMathHelper {
namespace {

constexpr float kNoDistance = 0.00001f;
constexpr float kPopDecay = 3;
constexpr float kScaleHalfTurns = 5.5f;
constexpr float kMoveHalfTurns = 3.5f;

/// A sine that fades out as `strength` falls to 0.
float Swing(float strength, float halfTurns) {
    strength = std::max(0.0f, strength);
    // The result is 0 at strength 2 as well as at 0, so a swing that starts at 2 continues the
    // motion before it without a jump.
    return strength * std::sin((1 - strength / 2) * kPi * halfTurns);
}

float Pop(bool zoomOut, float timer, float scaleAmp, float decay) {
    if (zoomOut && timer < 0) return 0;
    // With a decay of 3 the swing is gone once timer reaches 1/3, and the scale rests at 1.
    return 1 + scaleAmp * Swing(1 - decay * timer, zoomOut ? -kScaleHalfTurns : kScaleHalfTurns);
}

/// Never 0, also while game time stands still.
float FrameDuration() {
    // The handlers divide by this value.
    return std::max(Time::Delta(), 0.0001f);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

float SmoothInOutFactor(float time, float startIn, float inDelta, float startOut, float outDelta) {
    if (time <= startIn || time >= startOut + outDelta) return 0;
    // With inDelta 0 this test is already false, so nothing is divided by it; the return above
    // does the same for outDelta 0.
    const float rise = time <= startIn + inDelta ? SmoothIn((time - startIn) / inDelta) : 1;
    const float fall = time >= startOut ? SmoothOut((time - startOut) / outDelta) : 1;
    return rise * fall;
}

float StepToDesiredValue(float current, float desired, float maxStep) {
    // From 10 towards 4 with maxStep 2, the step is -2.
    return std::max(-maxStep, std::min(desired - current, maxStep));
}

Vec3 StepToDesiredVector3(Vec3 current, Vec3 desired, float maxStep) {
    const float distance = glm::distance(current, desired);
    if (distance <= kNoDistance) return Vec3(0);
    // The factor is at most 1, so the step cannot overshoot: distance 5 and maxStep 2 give 0.4 of
    // the way.
    return (desired - current) * (std::min(maxStep, distance) / distance);
}

Color StepToDesiredColor(Color current, Color desired, float maxStep) {
    const Color difference = desired - current;
    const float distance = glm::length(Vec4(difference.r, difference.g, difference.b, difference.a));
    if (distance <= 0) return kClear;
    return maxStep < distance ? difference * (maxStep / distance) : difference;
}

float Random01() {
    return Rng().Value();
}

float ScaleHandler2(bool zoomOut, float timer, float scaleAmp) {
    return Pop(zoomOut, timer, scaleAmp, kPopDecay);
}

float ScaleHandler21(bool zoomOut, float timer, float scaleAmp) {
    constexpr float kZoomOutPace = 0.525f;
    // Zooming out decays at 1.575, so it settles at about 0.63 instead of 0.33.
    return Pop(zoomOut, timer, scaleAmp, zoomOut ? kPopDecay * kZoomOutPace : kPopDecay);
}

float ScaleHandler(bool down, float /*speedFactor*/, float timer) {
    constexpr float kPressedScale = 0.7f;
    const float rate = 0.14142126f / FrameDuration();
    // This comes to 0.3 / 0.1414, or about 2.1 frames of the current length.
    const float squeezeTime = (1 - kPressedScale) / rate;
    if (timer <= squeezeTime) return down ? 1 - rate * timer : kPressedScale + rate * timer;
    const float wobble = 0.1f * Swing(2 - kPopDecay * (timer - squeezeTime), kScaleHalfTurns);
    return down ? kPressedScale * (1 - wobble) : 1 + wobble;
}

MoveStep MoveHandler(bool in, Vec2 origin, Vec2 destination, float speedFactor, float timer) {
    if (timer < 0) return {origin, in ? 0.0f : 1.0f};
    if (glm::distance(origin, destination) < 0.01f) return {destination, 1};

    const Vec2 way = destination - origin;
    const float waysPerSecond = 0.1f / FrameDuration() * speedFactor;
    float covered = waysPerSecond * timer;
    if (in) {
        // Past the destination the move swings around it and settles 2/3 after arrival.
        if (covered > 1)
            covered = 1 + 0.05f * Swing(2 - kPopDecay * (timer - 1 / waysPerSecond), kMoveHalfTurns);
        return {origin + way * covered, std::abs(covered)};
    }
    constexpr float kWindUpTime = 0.1f;
    // The factor is negative until timer reaches 0.1, so the move first backs away from the
    // destination, and the second result exceeds 1 meanwhile.
    covered *= std::clamp(timer / kWindUpTime - 1, -1.0f, 1.0f) * speedFactor;
    // A running move reports a value above 0, so -1 can only mean that it has arrived.
    return covered >= 1 ? MoveStep{destination, -1} : MoveStep{origin + way * covered, 1 - covered};
}

std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float denominator = Cross(p2 - p1, p4 - p3);
    // Parallel segments give no point, even when they overlap.
    if (denominator == 0) return std::nullopt;
    const float alongFirst = Cross(p3 - p1, p4 - p3) / denominator;
    const float alongSecond = Cross(p3 - p1, p2 - p1) / denominator;
    // Touching ends count, since clamping leaves 0 and 1 alone. (0,0)-(2,2) and (0,2)-(2,0) give
    // 0.5 on both, hence the point (1, 1).
    if (alongFirst != Clamp01(alongFirst) || alongSecond != Clamp01(alongSecond)) return std::nullopt;
    return p1 + (p2 - p1) * alongFirst;
}

}  // namespace vidovaro::TavrosiMathHelper
