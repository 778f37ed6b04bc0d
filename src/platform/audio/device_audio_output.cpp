/*
 * Plays sounds through SDL by feeding its audio callback from a Mixer. The first Play opens the
 * device; Play and Stop then change the mixer's voices while Fill, on SDL's thread, drains them,
 * so all three take the same mutex. If opening fails, m_device stays 0 and voices still get ids,
 * but no sound is kept.
 */
#include <SDL.h>

#include <mutex>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"

namespace vidovaro::platform {
namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferSamples = 1024;

// Takes the place of ALSA's own error handler and drops what it is given.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would print a screenful of errors as SDL looks for one.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Never unloaded, or the handler would go with it.
    void* alsa = SDL_LoadObject("libasound.so.2");
    // Where the library or the function is missing, the handler is left as it was.
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
}

class DeviceAudioOutput final : public AudioOutput {
public:
    ~DeviceAudioOutput() override {
        if (m_device == 0) return;
        // SDL lets a running callback finish before this returns, so Fill cannot touch the mixer
        // once the members are destroyed.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings) override {
        if (!m_triedToOpen) Open();
        const std::scoped_lock lock(m_mutex);
        // With no device nothing would ever drain the mixer.
        return m_mixer.Add(m_device != 0 ? std::move(sound) : nullptr, settings);
    }

    void Stop(VoiceId voice) override {
        const std::scoped_lock lock(m_mutex);
        m_mixer.Remove(voice);
    }

    void SetPaused(bool paused) override {
        // Remembered even without a device, so that a pause asked for before the first sound holds
        // once Open has run.
        m_paused = paused;
        if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
    }

private:
    void Open() {
        // Set before anything can fail, so that later sounds do not try the device again.
        m_triedToOpen = true;
        SilenceAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec format{.freq = kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 1,
                                   .samples = kBufferSamples,
                                   .callback = Fill,
                                   .userdata = this};
        // Allowing no changes makes SDL convert for the hardware, so Fill can count on mono floats
        // at kSampleRate.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // Balances the start above, since the destructor does nothing when m_device is 0.
        if (m_device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL opens a device paused, so without this call nothing would be heard.
        SetPaused(m_paused);
    }

    /// Runs on the device's thread.
    static void Fill(void* self, Uint8* stream, int bytes) {
        auto& output = *static_cast<DeviceAudioOutput*>(self);
        const std::scoped_lock lock(output.m_mutex);
        output.m_mixer.Mix(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    // Guards m_mixer alone; the callback does not use the fields below it.
    std::mutex m_mutex;
    Mixer m_mixer{kSampleRate};
    SDL_AudioDeviceID m_device = 0;
    bool m_triedToOpen = false;
    bool m_paused = false;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceAudioOutput() {
    return std::make_unique<DeviceAudioOutput>();
}

}  // namespace vidovaro::platform
