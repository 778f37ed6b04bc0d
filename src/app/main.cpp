#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <thread>
#include <utility>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/core/time.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/resources.h"
#include "platform/rumble_vibrator.h"
#include "platform/window.h"

namespace vidovaro::app {
namespace {

constexpr std::string_view kUsage = R"(Usage: vidovaro [OPTION...]

  --data DIR       where the game is saved (default: ~/.local/share/vidovaro)
  --settings FILE  a JSON object whose members replace those of assets/settings.json
  --seed N         makes the luck repeatable
  --frames N       quits after that many frames
)";

constexpr platform::WindowSize kPreferredSize{720, 1280};
constexpr int kDefaultFrameRate = 60;

Vec2 ToVec2(platform::WindowSize size) {
    return Vec2(size.width, size.height);
}

/// All but the window's size, which only the window knows.
LaunchOptions Options(const CommandLine& arguments) {
    const auto dataFolder = arguments.Text("--data");
    return {.dataFolder = dataFolder ? *dataFolder : platform::DefaultDataFolder(),
            .settingsFile = arguments.Text("--settings"),
            .seed = arguments.Get<std::uint64_t>("--seed").value_or(std::random_device()())};
}

/// The game in a window, in real time.
class WindowedGame {
public:
    WindowedGame(std::unique_ptr<Groundwork> groundwork, LaunchOptions options)
        : m_application(std::move(groundwork), WithSizeOfWindow(std::move(options)),
                        {m_clock, *m_renderer, *m_audio, m_vibrator}) {
        if (const auto icon =
                platform::RasteriseSvg(platform::ReadAsset("art/icons/chip.svg").value_or(""))) {
            m_window.SetIcon(*icon);
        }
    }

    void Run(std::uint64_t maxFrames) {
        m_lastFrameAt = m_nextFrameAt = m_clock.RealSeconds();
        for (std::uint64_t frame = 0; frame < maxFrames && PumpEvents(); ++frame) {
            RunFrame();
            SleepUntilNextFrame();
        }
    }

private:
    LaunchOptions WithSizeOfWindow(LaunchOptions options) const {
        options.windowSize = ToVec2(m_window.SizeInPixels());
        return options;
    }

    /// False when the player quits.
    bool PumpEvents() {
        for (const platform::InputEvent& event : m_window.TakeEvents()) {
            if (std::holds_alternative<platform::QuitEvent>(event)) return false;
            m_application.HandleEvent(event);
        }
        m_application.GetEngine().SetWindowSize(ToVec2(m_window.SizeInPixels()));
        return true;
    }

    void RunFrame() {
        const double now = m_clock.RealSeconds();
        m_application.RunFrame(static_cast<float>(now - std::exchange(m_lastFrameAt, now)));
        m_vibrator.Update();
        if (m_application.IsPaused()) return;
        m_application.GetEngine().Paint();
        m_renderer->Present();
    }

    /// Where presenting has already waited for the display there is nothing left to sleep. A late frame is
    /// not made up for.
    void SleepUntilNextFrame() {
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
        const double now = m_clock.RealSeconds();
        m_nextFrameAt = std::max(m_nextFrameAt + 1.0 / rate, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrameAt - now));
    }

    platform::SystemClock m_clock;
    platform::Window m_window{"Vidovaro", kPreferredSize};
    std::unique_ptr<platform::Renderer> m_renderer =
        platform::MakeWindowRenderer([this] { return m_window.Handle(); }, platform::VerticalSync::On);
    std::unique_ptr<platform::AudioOutput> m_audio = platform::MakeDeviceAudioOutput();
    platform::RumbleVibrator m_vibrator{m_clock};
    Application m_application;
    double m_lastFrameAt = 0;
    double m_nextFrameAt = 0;
};

void Play(const CommandLine& arguments) {
    const auto frames = arguments.Get<std::uint64_t>("--frames");
    LaunchOptions options = Options(arguments);
    // Before the window, which a machine without a display cannot open: a settings file or a save that the
    // game refuses is reported as such there too. The application opens it once the window is there.
    auto groundwork = std::make_unique<Groundwork>(options);
    WindowedGame(std::move(groundwork), std::move(options))
        .Run(frames.value_or(std::numeric_limits<std::uint64_t>::max()));
}

}  // namespace
}  // namespace vidovaro::app

int main(int argc, char** argv) {
    return vidovaro::app::RunProgram(argc, argv, vidovaro::app::kUsage, vidovaro::app::Play);
}
