/*
 * Gathers what a running engine changes from frame to frame, so that it is created and destroyed
 * as one. RunFrame writes the clock and the input; the free functions read them.
 */
#pragma once

#include <deque>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/graphics/scene_painter.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/event_system.h"

namespace vidovaro {

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double realStart = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

struct InputState {
    Vec2 pointer{0};
    bool held = false;
    // Both this and `released` are true when a quick click starts and ends within one frame.
    bool pressed = false;
    bool released = false;
    bool back = false;
};

/// What the engine's free functions read and write.
struct EngineState {
    EngineState(platform::Renderer& renderer, std::uint64_t seed)
        : rng(seed), cosmeticRng(~seed), painter(renderer) {}

    static EngineState& Current() { return Engine::Current().State(); }

    FrameClock clock;
    InputState input;
    std::deque<platform::InputEvent> queuedEvents;
    Vec2 windowSize{1};
    Camera camera;
    RandomSource rng;
    // A separate generator, seeded with the inverted bits, so that cosmetic draws do not shift the
    // sequence of `rng`.
    RandomSource cosmeticRng;
    ScenePainter painter;
    EventSystem events;
    // Declared last and so destroyed first, while the members above still exist.
    SceneTree tree;
};

}  // namespace vidovaro
