#include "app/application.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "content/scenes.h"
#include "engine/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/held_http_client.h"
#include "services/local_providers.h"
#include "services/local_review.h"
#include "services/local_server.h"
#include "services/sample_video.h"
#include "services/sdk_routes.h"

namespace vidovaro::app {
namespace {

constexpr std::array kHostSettings{"timeHost", "rewardRulesHost", "logHost"};

bool HasLocalHost(const Settings& settings) {
    return std::ranges::any_of(
        kHostSettings, [&](const char* host) { return platform::IsLoopbackUrl(settings.Text(host)); });
}

std::string SaveIn(const std::string& folder) {
    return folder + "/save.db";
}

std::unique_ptr<Groundwork> Opened(std::unique_ptr<Groundwork> groundwork) {
    groundwork->Open();
    return groundwork;
}

}  // namespace

// The settings are checked before the save, so that a file the game refuses leaves the save as it was.
Groundwork::Groundwork(const LaunchOptions& options)
    : settings(LoadSettings(options.settingsFile)), m_dataFolder(options.dataFolder) {
    // As the data folder will name it once it is there.
    platform::SqliteStore::RequireWritable(SaveIn(std::filesystem::weakly_canonical(m_dataFolder)));
    // Taking a folder that is there already creates nothing, and tells a second copy of the game that it is
    // in use before the copy opens a window.
    if (std::filesystem::is_directory(m_dataFolder)) dataFolder.emplace(m_dataFolder);
}

void Groundwork::Open() {
    if (!dataFolder) dataFolder.emplace(m_dataFolder);
    if (!store) store.emplace(SaveIn(dataFolder->Path()));
}

Application::Application(const LaunchOptions& options, const Frontend& frontend)
    : Application(std::make_unique<Groundwork>(options), options, frontend) {}

Application::Application(std::unique_ptr<Groundwork> groundwork, const LaunchOptions& options,
                         const Frontend& frontend)
    : m_groundwork(Opened(std::move(groundwork))),
      m_http(std::make_unique<platform::HeldHttpClient>(platform::MakeCurlHttpClient(),
                                                        options.store ? *options.store : *m_groundwork->store,
                                                        frontend.clock)) {
    Settings settings = std::move(m_groundwork->settings);
    FillInHosts(settings, frontend.clock);
    if (m_localServer)
        services::AddSdkRoutes(*m_localServer, settings.Text("rewardRulesKey"), frontend.clock);
    platform::Store& store = options.store ? *options.store : *m_groundwork->store;
    m_device.emplace(m_groundwork->dataFolder->Path(), store, HasLocalHost(settings));
    const Platform machine{frontend.clock,    store,         *m_http, *m_device, frontend.vibrator,
                           frontend.renderer, frontend.audio};
    m_engine.emplace(machine, std::move(settings), options.seed, options.windowSize);
    m_providers =
        std::make_unique<services::LocalProviders>(m_engine->GetSettings(), services::UISampleVideo::Play);
    services::LocalReview::Install();
    content::Install();
}

Application::~Application() = default;

/// Leaves every host as "SCHEME://NAME[:PORT]", to which a path can be appended.
void Application::FillInHosts(Settings& settings, const platform::Clock& clock) {
    for (const char* name : kHostSettings) {
        std::string host = settings.Text(name);
        if (host.empty()) {
            if (!m_localServer) m_localServer = std::make_unique<services::LocalServer>(clock);
            host = m_localServer->Url();
        }
        settings.SetText(name, HostUrl(host));
    }
}

void Application::HandleEvent(const platform::InputEvent& event) {
    if (const auto* pause = std::get_if<platform::PauseEvent>(&event)) return SetPaused(pause->paused);
    const auto* pointer = std::get_if<platform::PointerEvent>(&event);
    if (pointer && pointer->phase == platform::PointerEvent::Phase::Down) SetPaused(false);
    m_engine->HandleEvent(event);
}

void Application::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    m_suspended = false;
    m_engine->GetPlatform().audio.SetPaused(paused || Audio::IsPaused());
    // The disk may have been freed while the game was away: what a failed save holds is tried again now,
    // not after the pause, in which a kill would lose it.
    if (!paused) m_engine->GetPlatform().store.RetryNow();
    m_engine->HandleEvent(platform::PauseEvent{paused});
}

void Application::RunFrame(float seconds) {
    if (m_suspended) return;
    m_engine->RunFrame(seconds);
    m_providers->Notifications().Release();
    if (m_paused) MakeDurable(platform::Store::kBackgroundWaitSeconds);
    m_suspended = m_paused;
}

void Application::MakeDurable(double maxSeconds) {
    const auto start = std::chrono::steady_clock::now();
    m_engine->GetPlatform().store.Flush(maxSeconds);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    platform::WaitForFileWrites(maxSeconds - spent.count());
}

void Application::WaitForServices() {
    m_http->WaitForReplies(platform::HttpClient::kUntilEnded);
    m_providers->Notifications().WaitUntilIdle();
    platform::WaitForFileWrites(platform::Store::kForever);
}

}  // namespace vidovaro::app
