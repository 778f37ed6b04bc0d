/*
 * Answers the free functions for time, input, screen, camera and random numbers from the running
 * engine's state. Every call goes through Engine::Current(), so it throws std::logic_error when
 * there is no engine. Frame times change only when RunFrame ticks the clock, so all code in one
 * frame reads the same values.
 */
#include "engine/core/engine_state.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "platform/clock.h"

namespace vidovaro {
namespace {

EngineState& State() {
    return EngineState::Current();
}

}  // namespace

float Time::Delta() {
    return State().clock.delta;
}

float Time::UnscaledDelta() {
    return State().clock.unscaledDelta;
}

double Time::Elapsed() {
    return State().clock.elapsed;
}

bool Time::HasReached(double time) {
    // Elapsed time is a sum of float steps and can end just short of a round number: 0.999995
    // counts as having reached 1.
    constexpr double kRounding = 1e-5;
    return Elapsed() + kRounding >= time;
}

double Time::RealElapsed() {
    // Read from the platform clock at each call, so neither the scale nor the limit on long frames
    // affects it.
    return Engine::Current().GetPlatform().clock.RealSeconds() - State().clock.realStart;
}

std::int64_t Time::FrameCount() {
    return State().clock.frameCount;
}

float Time::Scale() {
    return State().clock.scale;
}

void Time::SetScale(float scale) {
    // Zero freezes Delta and Elapsed but not UnscaledDelta. A new scale shows in Delta from the
    // next frame on.
    State().clock.scale = std::max(scale, 0.0f);
}

int Time::TargetFrameRate() {
    return State().clock.targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, so that a frame's length can be computed by dividing by it.
    State().clock.targetFrameRate = std::max(framesPerSecond, 1);
}

Vec2 Input::PointerPosition() {
    return State().input.pointer;
}

bool Input::PointerHeld() {
    return State().input.held;
}

bool Input::PointerPressed() {
    return State().input.pressed;
}

bool Input::PointerReleased() {
    return State().input.released;
}

bool Input::BackPressed() {
    return State().input.back;
}

Vec2 Screen::WindowSize() {
    return State().windowSize;
}

Camera& Camera::Main() {
    return State().camera;
}

RandomSource& Rng() {
    return State().rng;
}

RandomSource& CosmeticRng() {
    return State().cosmeticRng;
}

EventSystem& EventSystem::Current() {
    return State().events;
}

SceneTree& SceneTree::Current() {
    return State().tree;
}

}  // namespace vidovaro
