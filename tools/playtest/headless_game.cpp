/*
 * Runs the application frame by frame on a virtual clock. Step is the centre: Wait repeats it, and
 * Send and Resize add one once the first frame has run, whereas Skip moves the clock alone. Frames
 * draw nothing by themselves; Show and Screenshot paint on demand.
 */
#include "playtest/headless_game.h"

#include <sys/resource.h>

#include <cmath>

#include "engine/core/screen.h"

namespace vidovaro::playtest {

std::int64_t FreshPagesOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

void FeltVibrator::Play(const platform::Vibration& vibration) {
    // At 64 kept, the 65th pushes out the first.
    if (m_played.size() == kKept) m_played.erase(m_played.begin());
    m_played.push_back(vibration);
}

// The application is handed the clock, renderer, audio and vibrator, so they are declared before
// it and outlive it. m_surface precedes the renderer for the same reason, as the lambda hands out
// its window.
HeadlessGame::HeadlessGame(const Options& options)
    : m_surfaceSize(options.surface),
      m_clock(options.utcMillis, platform::SystemClock().UtcOffsetSeconds(options.utcMillis)),
      m_renderer(options.discardsDrawing ? std::make_unique<platform::NullRenderer>()
                                         : platform::MakeWindowRenderer([this] { return Surface(); },
                                                                        platform::VerticalSync::Off)),
      m_application(options.launch, {m_clock, *m_renderer, m_audio, m_vibrator}) {}

void HeadlessGame::Step() {
    m_started = true;
    m_clock.Advance(1.0 / kFramesPerSecond);
    // The faults are read before the timer starts and again after it stops, so the cost of reading
    // them stays out of the measured time.
    const std::int64_t pagesBefore = FreshPagesOfThisThread();
    const auto start = std::chrono::steady_clock::now();
    m_application.RunFrame(1.0f / kFramesPerSecond);
    const FrameCost cost{std::chrono::steady_clock::now() - start, FreshPagesOfThisThread() - pagesBefore};
    if (m_observer) m_observer(cost);
    // Waiting comes after the cost is taken, so slow services do not count as frame logic.
    m_application.WaitForServices();
}

void HeadlessGame::Wait(double seconds) {
    // A positive span runs at least one frame: 0.001 s rounds to 0 and is raised to 1, while 0.25
    // s gives 15. Zero or less runs none.
    const long long frames = std::max(std::llround(seconds * kFramesPerSecond), seconds > 0 ? 1LL : 0LL);
    for (long long frame = 0; frame < frames; ++frame) Step();
}

void HeadlessGame::Send(const platform::InputEvent& event) {
    m_application.HandleEvent(event);
    if (m_started) Step();
}

void HeadlessGame::Tap(Vec2 point) {
    using enum platform::PointerEvent::Phase;
    // Once the game has started, the press and the release fall in two successive frames.
    Send(platform::PointerEvent{Down, point.x, point.y});
    Send(platform::PointerEvent{Up, point.x, point.y});
}

void HeadlessGame::Skip(double seconds) {
    if (seconds >= 0) {
        m_clock.Advance(seconds);
    } else {
        m_clock.Skip(seconds);
    }
}

void HeadlessGame::Resize(Vec2 size) {
    m_application.GetEngine().SetWindowSize(size);
    if (m_started) Step();
}

void HeadlessGame::Show() {
    m_application.GetEngine().Paint();
    // Off screen, presenting does not wait for the drawing; reading a pixel does.
    m_renderer->ReadPixels({0, 0, 1, 1});
    m_renderer->Present();
}

platform::Bitmap HeadlessGame::Screenshot() {
    m_application.GetEngine().PaintStill();
    const Vec2 size = Screen::WindowSize();
    return m_renderer->ReadPixels({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
}

SDL_Window* HeadlessGame::Surface() {
    // Opened once and then reused, at the size from the options; Resize does not touch it.
    if (!m_surface) m_surface.emplace(m_surfaceSize);
    return m_surface->Handle();
}

}  // namespace vidovaro::playtest
