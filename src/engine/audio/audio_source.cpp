/*
 * Starts and stops one voice on the platform's audio output and works out from the audio clock
 * when it will end.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "platform/audio/audio_output.h"

namespace vidovaro {

void AudioSource::Play(float delaySeconds) {
    // Comes before the checks, so a Play that is turned down still silences the earlier sound.
    Stop();
    const auto sound = m_clip.Data();
    if (!sound || m_pitch <= 0 || !Owner().IsActiveInScene()) return;

    const float delay = std::max(0.0f, delaySeconds);
    m_voice = Engine::Current().GetPlatform().audio.Play(
        sound, {.volume = m_volume, .pitch = m_pitch, .loop = m_loop, .delaySeconds = delay});
    // A 3 s sound at pitch 1.5 after a 0.5 s delay ends 2.5 s from now. The audio clock stands
    // still in a pause, so the end shifts with it.
    m_endTime = m_loop ? std::numeric_limits<double>::infinity()
                       : Audio::Elapsed() + delay + sound->Seconds() / m_pitch;
}

void AudioSource::Stop() {
    // Zero means no voice; the exchange keeps a second Stop from reaching the output.
    if (m_voice != 0) Engine::Current().GetPlatform().audio.Stop(std::exchange(m_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return m_voice != 0 && Audio::Elapsed() < m_endTime;
}

}  // namespace vidovaro
