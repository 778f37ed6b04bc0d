#pragma once

#include <span>

#include "platform/audio/audio_output.h"

namespace vidovaro::platform {

/// Sums voices into one mono stream. Not thread-safe: its owner locks around it.
class Mixer {
public:
    explicit Mixer(int sampleRate) : m_sampleRate(sampleRate) {}

    /// A voice with no samples, or whose pitch is not above 0, ends at once.
    VoiceId Add(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings);
    void Remove(VoiceId voice);
    /// Overwrites `out` with the next samples, which stay within -1 to 1.
    void Mix(std::span<float> out);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const SoundData> sound;
        float volume;
        bool loop;
        /// In samples of the sound; negative during the delay.
        double position;
        double step;

        bool HasEnded() const;
        void AddTo(std::span<float> out);
    };

    int m_sampleRate;
    VoiceId m_lastVoice = 0;
    std::vector<Voice> m_voices;
};

}  // namespace vidovaro::platform
