#pragma once

#include <optional>

#include "engine/core/math.h"

/// The curves that the scripted animations share.
namespace vidovaro::TavrosiMathHelper {

/// The quintic step from 0 to 1; `t` is clamped to [0, 1].
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// The cubic step from 0 to 1; `t` is clamped to [0, 1].
constexpr float SmoothStepFast(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float SmoothIn(float t) {
    return SmoothStep(t);
}
constexpr float SmoothOut(float t) {
    return SmoothStep(1 - t);
}

/// An envelope that rises to 1 from `startIn` and falls back to 0 from `startOut`.
float SmoothInOutFactor(float time, float startIn, float inDelta, float startOut, float outDelta);

/// These three give the step toward the desired value, not the new value.
float StepToDesiredValue(float current, float desired, float maxStep);
Vec3 StepToDesiredVector3(Vec3 current, Vec3 desired, float maxStep);
Color StepToDesiredColor(Color current, Color desired, float maxStep);

float Random01();

/// The scale of a pop, `timer` seconds after it began. It settles at exactly 1 after a third of a second.
float ScaleHandler2(bool zoomOut, float timer, float scaleAmp);
/// As ScaleHandler2, but a zoom out takes about twice as long.
float ScaleHandler21(bool zoomOut, float timer, float scaleAmp);
/// The scale of a button that is pressed down or released. Its pace follows the frame rate alone.
float ScaleHandler(bool down, float speedFactor, float timer);

struct MoveStep {
    Vec2 position{0};
    /// Moving in, the part of the way covered; moving out, the part left, and -1 on arrival.
    float progress = 0;
};

/// A move that swings around its destination (`in`), or backs away before it sets off.
MoveStep MoveHandler(bool in, Vec2 origin, Vec2 destination, float speedFactor, float timer);

/// Where the segments p1-p2 and p3-p4 meet, ends included. Parallel segments never do.
std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

}  // namespace vidovaro::TavrosiMathHelper
