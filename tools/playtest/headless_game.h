#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/vibrator.h"
#include "platform/window.h"

namespace vidovaro::playtest {

/// The minor page faults of the calling thread so far: each is a page of memory that it touched for the
/// first time since the memory was mapped.
std::int64_t FreshPagesOfThisThread();

/// Keeps the newest of the waveforms that it is asked to play, for a script to feel.
class FeltVibrator final : public platform::Vibrator {
public:
    static constexpr std::size_t kKept = 64;

    void Play(const platform::Vibration& vibration) override;
    void Cancel() override {}
    /// Oldest first, since the last call.
    std::vector<platform::Vibration> Take() { return std::exchange(m_played, {}); }

private:
    std::vector<platform::Vibration> m_played;
};

/// The real game, with its real content and local services, on a virtual clock and without a display.
/// The same options and calls give the same game.
class HeadlessGame {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kLargestSide = 2560;

    struct Options {
        app::LaunchOptions launch;
        std::int64_t utcMillis = platform::VirtualClock::kDefaultUtcMillis;
        /// What is drawn into cannot grow, so this limits the window's size.
        platform::WindowSize surface{kLargestSide, kLargestSide};
        /// Drawing then needs no surface and no OpenGL, and leaves no picture.
        bool discardsDrawing = false;
    };

    /// What the logic of a frame cost this thread.
    struct FrameCost {
        /// In real time.
        std::chrono::duration<double> logic{0};
        /// Memory pages that it touched for the first time (minor page faults).
        std::int64_t freshPages = 0;
    };
    /// Is told what the logic of a frame cost.
    using FrameObserver = std::function<void(const FrameCost& cost)>;

    explicit HeadlessGame(const Options& options);

    const Platform& GetPlatform() { return m_application.GetEngine().GetPlatform(); }
    /// What the device was asked to vibrate since the last call, oldest first.
    std::vector<platform::Vibration> TakeVibrations() { return m_vibrator.Take(); }

    /// Runs one frame, and then lets the requests in flight finish: each is answered, or fails by its own
    /// time-out, before the next frame, however slow the machine.
    void Step();
    /// `observer` is called in every frame, where a game in a window would draw.
    void ObserveFrames(FrameObserver observer) { m_observer = std::move(observer); }
    void Wait(double seconds);
    /// Delivers the event in a frame of its own; before the first frame it is only queued.
    void Send(const platform::InputEvent& event);
    /// Presses and releases at a window point.
    void Tap(Vec2 point);

    /// Time passes without frames, as while the device sleeps. A negative span sets the wall clock back.
    void Skip(double seconds);
    void Resize(Vec2 size);

    /// Draws and presents as a game in a window does, and waits until the picture is done. The first picture
    /// opens the surface, and throws `std::runtime_error` if it cannot.
    void Show();
    platform::Bitmap Screenshot();

private:
    SDL_Window* Surface();

    platform::WindowSize m_surfaceSize;
    platform::VirtualClock m_clock;
    std::optional<platform::Window> m_surface;
    std::unique_ptr<platform::Renderer> m_renderer;
    platform::SilentAudioOutput m_audio;
    FeltVibrator m_vibrator;
    app::Application m_application;
    FrameObserver m_observer;
    bool m_started = false;
};

}  // namespace vidovaro::playtest
