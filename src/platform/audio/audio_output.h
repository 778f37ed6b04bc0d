#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vidovaro::platform {

/// A decoded mono sound, with samples from -1 to 1.
struct SoundData {
    std::vector<float> samples;
    int sampleRate = 0;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

struct VoiceSettings {
    float volume = 1.0f;
    /// Playback rate: 2 is an octave up and half as long.
    float pitch = 1.0f;
    bool loop = false;
    float delaySeconds = 0.0f;
};

/// Names one playing sound. Never reused, and never 0.
using VoiceId = std::uint64_t;

/// Where sounds go. It never reports back, so the game runs the same whether or not it is heard.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Play(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings) = 0;
    /// Does nothing for a voice that has ended.
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every voice, also those started while paused.
    virtual void SetPaused(bool paused) = 0;
};

/// The output of headless runs.
class SilentAudioOutput final : public AudioOutput {
public:
    VoiceId Play(std::shared_ptr<const SoundData>, const VoiceSettings&) override { return ++m_lastVoice; }
    void Stop(VoiceId) override {}
    void SetPaused(bool) override {}

private:
    VoiceId m_lastVoice = 0;
};

/// The machine's sound device. It is opened by the first sound; without one, play goes on in
/// silence. Destroy it before SDL is shut down.
std::unique_ptr<AudioOutput> MakeDeviceAudioOutput();

}  // namespace vidovaro::platform
