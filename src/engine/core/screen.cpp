/*
 * Fits the game's area into the window and converts points between window, screen and world.
 * Everything is worked out from WindowSize on each call, so a resize needs no update here.
 */
#include "engine/core/screen.h"

namespace vidovaro::Screen {
namespace {

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;

}  // namespace

int Width() {
    return static_cast<int>(Size().x);
}

int Height() {
    return static_cast<int>(Size().y);
}

Vec2 Size() {
    const Vec2 window = WindowSize();
    // A 1920 by 1080 window allows at most 810 by 4480, so the screen is 810 by 1080, with 555
    // pixels free on either side.
    const Vec2 largest{window.y * kWidestAspect, window.x / kNarrowestAspect};
    return glm::min(window, glm::round(largest));
}

Rect Viewport() {
    const Vec2 corner = glm::floor((WindowSize() - Size()) * 0.5f);
    return {corner, corner + Size()};
}

float PixelsPerUnit() {
    const Vec2 fit = Size() / kReferenceSize;
    return std::min(fit.x, fit.y);
}

Vec2 CanvasSize() {
    return Size() / PixelsPerUnit();
}

Vec2 ToWorld(Vec2 screenPoint) {
    // The world's origin is the centre of the screen.
    return (screenPoint - Size() * 0.5f) / PixelsPerUnit();
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerUnit() + Size() * 0.5f;
}

Vec2 FromWindow(Vec2 windowPoint) {
    // Window points count y downward, so y is flipped before the viewport's corner is taken off.
    return Vec2{windowPoint.x, WindowSize().y - windowPoint.y} - Viewport().min;
}

Vec2 ToWindow(Vec2 screenPoint) {
    const Vec2 fromBottom = screenPoint + Viewport().min;
    return {fromBottom.x, WindowSize().y - fromBottom.y};
}

}  // namespace vidovaro::Screen
