#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "platform/input.h"

namespace vidovaro {

namespace platform {
class AudioOutput;
class Clock;
class Device;
class HttpClient;
class Renderer;
class Store;
class Vibrator;
}  // namespace platform

struct EngineState;

/// Everything through which the game meets the machine. It must outlive the engine.
struct Platform {
    platform::Clock& clock;
    platform::Store& store;
    platform::HttpClient& http;
    platform::Device& device;
    platform::Vibrator& vibrator;
    platform::Renderer& renderer;
    platform::AudioOutput& audio;
};

/// Runs frames. There is one at a time, and Time, Input, Screen, Prefs, Scenes and Rng act on it.
/// Destroying it quits: every object gets its last hooks and the store is committed.
class Engine {
public:
    Engine(const Platform& platform, Settings settings, std::uint64_t seed, Vec2 windowSize);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const Platform& GetPlatform() const { return m_platform; }
    const Settings& GetSettings() const { return m_settings; }
    Dispatcher& MainThread() { return m_dispatcher; }

    /// In pixels.
    void SetWindowSize(Vec2 size);
    /// Queues the event for the next frame. A QuitEvent is for the caller's loop and is ignored here.
    void HandleEvent(platform::InputEvent event);
    /// One frame of logic, in the order given in engine/scene/component.h. `seconds` is the real time since
    /// the last frame; a virtual clock is the caller's to advance.
    void RunFrame(float seconds);
    /// Draws the scene as it stands. It changes nothing, so it may be left out; it does not present.
    void Paint();
    /// As Paint, for a screenshot: it waits until every sprite is sharp.
    void PaintStill();

    /// For the engine's own sources.
    EngineState& State() { return *m_state; }

private:
    Platform m_platform;
    Settings m_settings;
    Dispatcher m_dispatcher;
    std::unique_ptr<EngineState> m_state;
};

}  // namespace vidovaro
