#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/settings_file.h"
#include "engine/core/engine.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/sqlite_store.h"
#include "platform/system_device.h"

namespace vidovaro::services {
class LocalProviders;
class LocalServer;
}  // namespace vidovaro::services

namespace vidovaro::app {

struct LaunchOptions {
    std::string dataFolder;
    /// A JSON file whose members replace those of the bundled settings.
    std::optional<std::string> settingsFile;
    std::uint64_t seed = 0;
    Vec2 windowSize{0};
    /// Takes the place of the save in the data folder. It must outlive the application.
    platform::Store* store = nullptr;
};

/// What a launch checks first, and then opens: the settings, the data folder and the save. A window needs it
/// made before the window is, so that a settings file or a save that the game refuses is reported as such
/// also where there is no display; and since making it creates nothing, a launch that stops there, as one
/// without a display does, leaves no folder and no file behind.
class Groundwork {
public:
    /// Throws `std::runtime_error` when the settings are refused (see `LoadSettings`), before it looks at the
    /// save, when the save may not be written (see `SqliteStore::RequireWritable`), or when the data folder,
    /// if there is one, is in use.
    explicit Groundwork(const LaunchOptions& options);

    /// Creates the data folder if need be and opens the save, once. Throws `std::runtime_error` when either
    /// cannot be used.
    void Open();

    Settings settings;
    /// Once there is one, or once opened.
    std::optional<platform::DataFolder> dataFolder;
    /// Once opened.
    std::optional<platform::SqliteStore> store;

private:
    std::string m_dataFolder;
};

/// What differs between playing in a window and running headless. It must outlive the application.
struct Frontend {
    platform::Clock& clock;
    platform::Renderer& renderer;
    platform::AudioOutput& audio;
    platform::Vibrator& vibrator;
};

/// The whole game, put together and ready for its first frame: the save, the services, the engine and the
/// scenes. Destroying it quits cleanly.
class Application {
public:
    /// Throws `std::runtime_error` when the game cannot start, and before it opens the save when the settings
    /// are refused (see `LoadSettings`).
    Application(const LaunchOptions& options, const Frontend& frontend);
    /// On what `Groundwork` has already checked for the same options, which it opens.
    Application(std::unique_ptr<Groundwork> groundwork, const LaunchOptions& options,
                const Frontend& frontend);
    ~Application();

    Engine& GetEngine() { return *m_engine; }

    /// Hands the event to the engine. Pausing or resuming twice counts once, and a press resumes.
    void HandleEvent(const platform::InputEvent& event);
    /// While the game is in the background only the frame that tells it so runs, and it waits, at most 2 s,
    /// until what was played before it is durable.
    void RunFrame(float seconds);
    /// Blocks until the requests in flight have ended, answered or failed by their own time-outs (a held one
    /// once the store has saved what it waits for, or has failed to), the providers have made their calls and
    /// the files given to be written are. Between frames this makes a run repeatable on any machine: it waits
    /// for what the game waits for, however long the threads take, and for nothing else.
    void WaitForServices();
    bool IsPaused() const { return m_paused; }

private:
    void FillInHosts(Settings& settings, const platform::Clock& clock);
    void SetPaused(bool paused);
    /// Waits until the commits and the files written so far are on disk, or `maxSeconds` have passed.
    void MakeDurable(double maxSeconds);

    /// Its settings have gone to the engine.
    std::unique_ptr<Groundwork> m_groundwork;
    std::unique_ptr<services::LocalServer> m_localServer;
    std::unique_ptr<platform::HttpClient> m_http;
    std::optional<platform::SystemDevice> m_device;
    std::optional<Engine> m_engine;
    std::unique_ptr<services::LocalProviders> m_providers;
    bool m_paused = false;
    bool m_suspended = false;
};

}  // namespace vidovaro::app
