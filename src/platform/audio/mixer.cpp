/*
 * Mixes sounds of different rates, pitches and delays into one stream. Add turns the settings into
 * a start position and a step in samples of the sound, and Mix lets each voice add itself to the
 * cleared buffer, drops those that have ended and limits the sum.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace vidovaro::platform {
namespace {

/// Leaves ordinary levels alone and rounds off the peaks of many sounds at once.
float Limit(float sample) {
    constexpr float kKnee = 0.75f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    // The curve leaves the knee with slope 1, so the change is not abrupt, and flattens towards 1.
    // A sum of 1.5 is 0.75 over the knee; tanh(3) is about 0.995, which gives about 0.999.
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

VoiceId Mixer::Add(std::shared_ptr<const SoundData> sound, const VoiceSettings& settings) {
    // Counted up even for a sound that is turned away, so that the caller still gets an id of its
    // own.
    const VoiceId id = ++m_lastVoice;
    if (!sound || sound->Seconds() <= 0 || !(settings.pitch > 0)) return id;

    const double samplesPerSecond = static_cast<double>(sound->sampleRate) * settings.pitch;
    // The delay becomes a negative position. Half a second for a 44100 Hz sound at pitch 2 starts
    // at -44100 and moves 1.8375 per output sample at 48000 Hz, reaching 0 after 24000 of them.
    m_voices.push_back({.id = id,
                        .sound = std::move(sound),
                        .volume = std::clamp(settings.volume, 0.0f, 1.0f),
                        .loop = settings.loop,
                        .position = -std::max(0.0f, settings.delaySeconds) * samplesPerSecond,
                        .step = samplesPerSecond / m_sampleRate});
    return id;
}

void Mixer::Remove(VoiceId voice) {
    std::erase_if(m_voices, [voice](const Voice& each) { return each.id == voice; });
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    for (Voice& voice : m_voices) voice.AddTo(out);
    std::erase_if(m_voices, [](const Voice& voice) { return voice.HasEnded(); });
    std::ranges::transform(out, out.begin(), Limit);
}

bool Mixer::Voice::HasEnded() const {
    // Written as a negation so that a position that is not a number also counts as ended.
    return !(position < static_cast<double>(sound->samples.size()));
}

void Mixer::Voice::AddTo(std::span<float> out) {
    const std::vector<float>& samples = sound->samples;
    // What the last sample blends into: the start of the sound when it loops, silence otherwise.
    // Add has turned away empty sounds, so front() exists.
    const float afterLast = loop ? samples.front() : 0.0f;
    for (float& sample : out) {
        if (HasEnded()) return;
        if (position >= 0) {
            const auto index = static_cast<std::size_t>(position);
            const float next = index + 1 < samples.size() ? samples[index + 1] : afterLast;
            sample +=
                volume * std::lerp(samples[index], next, static_cast<float>(position - std::floor(position)));
        }
        position += step;
        // Keeps the overshoot, so that the loop stays in time: with 100 samples, position 101.5
        // becomes 1.5.
        if (loop && HasEnded()) position = std::fmod(position, static_cast<double>(samples.size()));
    }
}

}  // namespace vidovaro::platform
