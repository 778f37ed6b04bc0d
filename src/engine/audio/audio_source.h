#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// Plays one clip at a time, with the settings it had at Play, and falls silent when it stops running.
class AudioSource : public Component {
public:
    AudioClip m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;

    /// Cuts off what the source was playing.
    void Play(float delaySeconds = 0);
    void Stop();
    /// True also during the delay. It goes by the clock, so it is the same with or without a device.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    std::uint64_t m_voice = 0;
    double m_endTime = 0;
};

}  // namespace vidovaro
