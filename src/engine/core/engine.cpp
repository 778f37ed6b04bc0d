/*
 * Keeps the one running engine and drives its frames. HandleEvent only queues; RunFrame advances
 * the clock first, then lets loads, replies and posted actions in, routes the queued input, runs
 * the hooks and commits the store last. Hooks therefore see input and time that are already
 * settled for the frame. The rest of the engine finds its state through `currentEngine`, which the
 * constructor sets and the destructor clears.
 */
#include "engine/core/engine.h"

#include <exception>
#include <stdexcept>

#include "engine/core/engine_state.h"
#include "engine/core/screen.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/store.h"

namespace vidovaro {
namespace {

/// A stall longer than this slows the game down instead of making it jump.
constexpr float kLongestFrame = 0.1f;

Engine* currentEngine = nullptr;

// A stall of 0.25 s at scale 0.5 gives an unscaled delta of 0.1 and a delta of 0.05. Elapsed time
// sums the scaled delta, so it stands still at scale 0.
void Tick(FrameClock& clock, float seconds) {
    clock.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.elapsed += clock.delta;
    ++clock.frameCount;
}

struct EventRouter {
    EngineState& state;

    void operator()(const platform::PointerEvent& event) const {
        using Phase = platform::PointerEvent::Phase;
        InputState& input = state.input;
        input.pointer = Screen::FromWindow({event.x, event.y});
        if (event.phase == Phase::Down) {
            input.held = input.pressed = true;
            state.events.PointerDown(input.pointer);
        } else if (event.phase == Phase::Move) {
            state.events.PointerMove(input.pointer);
        } else if (std::exchange(input.held, false)) {
            // Reached only when the pointer was held, so a release without a press before it sends
            // no PointerUp.
            input.released = true;
            state.events.PointerUp(input.pointer);
        }
    }

    void operator()(const platform::KeyEvent& event) const {
        switch (event.key) {
            case platform::Key::Backspace: state.events.Backspace(); break;
            case platform::Key::Enter: state.events.Submit(); break;
            // Back is a flag to be polled during the frame, while the other two keys go to the
            // event system at once.
            case platform::Key::Back: state.input.back = true; break;
        }
    }

    void operator()(const platform::WheelEvent& event) const {
        state.events.Wheel(state.input.pointer, event.notches);
    }
    void operator()(const platform::TextEvent& event) const { state.events.Type(event.text); }
    void operator()(const platform::PauseEvent& event) const { state.tree.NotifyPause(event.paused); }
    void operator()(const platform::QuitEvent& /*event*/) const {}
};

/// Stops after a release, so that the game has a frame to answer one click before it gets the next.
void DeliverInput(EngineState& state) {
    // Position and hold carry over; pressed, released and back start each frame as false, which
    // limits them to one frame.
    state.input = {.pointer = state.input.pointer, .held = state.input.held};
    while (!state.queuedEvents.empty() && !state.input.released) {
        const platform::InputEvent event = std::move(state.queuedEvents.front());
        // The event leaves the queue before its handler runs, so one whose handler throws is not
        // delivered again.
        state.queuedEvents.pop_front();
        std::visit(EventRouter{state}, event);
    }
}

}  // namespace

Engine::Engine(const Platform& platform, Settings settings, std::uint64_t seed, Vec2 windowSize)
    : m_platform(platform), m_settings(std::move(settings)) {
    if (currentEngine) throw std::logic_error("An engine is running already");
    m_state = std::make_unique<EngineState>(platform.renderer, seed);
    m_state->clock.realStart = platform.clock.RealSeconds();
    // Registered only once the state stands: if building it throws, no engine is left registered
    // and another can be made.
    currentEngine = this;
    SetWindowSize(windowSize);
}

Engine::~Engine() {
    // After an exception the frame is half done, and its writes must not be saved.
    if (std::uncaught_exceptions() == 0) {
        // The last hooks still have a full engine to call, and the commit after them includes what
        // they write.
        m_state->tree.Clear();
        m_platform.store.Commit();
    }
    // The state goes while `currentEngine` is still set, so destructors inside it can call
    // Current().
    m_state.reset();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("No engine is running");
    return *currentEngine;
}

bool Engine::Exists() {
    // Turns false as soon as the destructor resets the state, because unique_ptr clears its
    // pointer before deleting. Code run by that teardown can tell from this that the state is no
    // longer to be used.
    return currentEngine && currentEngine->m_state;
}

void Engine::SetWindowSize(Vec2 size) {
    // A minimised window may report 0 by 0; it counts as 1 by 1, so that sizes can be divided by.
    m_state->windowSize = glm::max(size, Vec2{1});
    m_state->tree.Root().SetSizeDelta(Screen::CanvasSize());
}

void Engine::HandleEvent(platform::InputEvent event) {
    m_state->queuedEvents.push_back(std::move(event));
}

void Engine::RunFrame(float seconds) {
    Tick(m_state->clock, seconds);
    m_state->painter.BeginFrame();
    m_state->tree.AdvanceLoads();
    m_platform.http.Poll();
    m_dispatcher.RunPending();
    DeliverInput(*m_state);
    m_state->tree.RunHooks();
    // A frame that throws does not get here, and the destructor skips its commit too while the
    // exception unwinds.
    m_platform.store.Commit();
}

void Engine::Paint() {
    m_state->painter.Paint(m_state->tree.Root());
}

void Engine::PaintStill() {
    m_state->painter.PaintStill(m_state->tree.Root());
}

}  // namespace vidovaro
