#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vidovaro {

class AudioSource;

/// One named sound of a manager's table.
struct TavrosiSoundDesc {
    std::string name;
    AudioClip clip;
    float volume = 1;
    /// The width of the random spread, as a share of the base value.
    float volumeVariance = 0;
    float pitch = 1;
    float pitchVariance = 0;
    /// The source of the latest play.
    Handle<AudioSource> source;

    void Play(float vFactor, float delay, bool loop) const;
};
using SoundDesc = TavrosiSoundDesc;

/// A table of sounds and the sources that play them. The sources take strict turns, so a sound that is still
/// playing is cut off when its source comes up again. Callers go through sound_manager.h.
class SoundPool : public Component {
public:
    std::vector<TavrosiSoundDesc> sounds;

protected:
    void AddSources(int count);
    TavrosiSoundDesc* PlayInternal(std::string_view sound, float factor, float delay, bool loop);
    void Save(const TavrosiSoundDesc& sound);
    void StopSavedOrLoop(std::string_view name, bool isContains);
    void StopLoop(std::string_view name);
    void StopLoops();

    /// `sound` followed by (`turn` mod `count`) + 1, in at least two digits if `padded`.
    static std::string Numbered(std::string_view sound, int turn, int count, bool padded);
    static int RandomTurn();

private:
    struct Playing {
        const TavrosiSoundDesc* sound;
        AudioSource* source;
    };

    void OnFrame() override;
    AudioSource& NextSource();
    static bool StopFirst(std::vector<Playing>& list, std::string_view name, bool isContains);

    std::vector<Handle<AudioSource>> m_audioSources;
    std::vector<Playing> m_loopAudios;
    std::vector<Playing> m_playingAudios;
    std::size_t m_audioSourceIndex = 0;
};

}  // namespace vidovaro
