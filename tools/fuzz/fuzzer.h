#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/curl_http_client.h"
#include "platform/graphics/renderer.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/system_device.h"
#include "platform/temp_folder.h"
#include "platform/vibrator.h"

/// What every fuzzer shares. Each is a single source file that includes this and defines `Fuzz`.
namespace vidovaro::fuzz {

/// Runs one input, on an engine whose store is empty.
void Fuzz(std::string_view input);

/// Ends the run as a finding unless the promise holds.
inline void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Broken promise: " << promise << '\n';
    std::abort();
}

/// An engine that runs no frames and reports nothing.
class IdleEngine {
public:
    IdleEngine() {
        platform::SetLogSink([](platform::LogLevel, std::string_view) {});
    }

    void Reset() {
        Prefs::EraseAll();
        Rng() = RandomSource();
    }

private:
    platform::TempFolder m_folder;
    platform::VirtualClock m_clock;
    platform::MemoryStore m_store;
    std::unique_ptr<platform::HttpClient> m_http = platform::MakeCurlHttpClient();
    platform::SystemDevice m_device{m_folder.Path(), m_store, false};
    platform::NullVibrator m_vibrator;
    platform::NullRenderer m_renderer;
    platform::SilentAudioOutput m_audio;
    Engine m_engine{{m_clock, m_store, *m_http, m_device, m_vibrator, m_renderer, m_audio},
                    Settings::Bundled(),
                    0,
                    Screen::kReferenceSize};
};

}  // namespace vidovaro::fuzz

// NOLINTNEXTLINE(misc-definitions-in-headers)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static vidovaro::fuzz::IdleEngine engine;
    engine.Reset();
    vidovaro::fuzz::Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
