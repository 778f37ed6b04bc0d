#pragma once

#include "engine/scene/scenes.h"
#include "framework/sound/sound_pool.h"

namespace vidovaro {

/// Plays short sounds by the names in assets/tuning/sounds.json. Nothing starts while the player has
/// switched sound off or while there is no manager. The first manager lasts for the run; a later one
/// destroys its own node.
template <int kPoolSize>
class SoundManager final : public SoundPool {
public:
    static inline Handle<SoundManager> instance;

    /// The sound's descriptor, or null when nothing was played.
    static TavrosiSoundDesc* Play(std::string_view sound, float factor = 1, float delay = 0,
                                  bool loop = false) {
        return instance ? instance->PlayInternal(sound, m_volumeFactor * factor, delay, loop) : nullptr;
    }

    /// Plays a sound so that StopSound can find it.
    static void PlayAndSave(std::string_view sound, float factor = 1, float delay = 0, bool loop = false) {
        if (const TavrosiSoundDesc* played = Play(sound, factor, delay, loop)) instance->Save(*played);
    }

    /// Plays one of `sound`01 to `sound``count`.
    static void PlayRandom(std::string_view sound, int count, float factor = 1, float delay = 0,
                           bool loop = false) {
        Play(Numbered(sound, RandomTurn(), count, true), factor, delay, loop);
    }

    /// Plays them in turn; the caller keeps `soundNumber`.
    static void PlayNextRandom(std::string_view sound, int count, int& soundNumber) {
        Play(Numbered(sound, soundNumber++, count, true));
    }

    static void ButtonClicked() { Play("click"); }

    /// Stops the first saved sound of that name, or failing that the first such loop.
    static void StopSound(std::string_view name, bool isContains = false) {
        if (instance) instance->StopSavedOrLoop(name, isContains);
    }

    static void StopLoopSound(std::string_view name) {
        if (instance) instance->StopLoop(name);
    }

    /// Stops every loop; other sounds play on.
    static void StopAllSounds() {
        if (instance) instance->StopLoops();
    }

    static float VolumeFactor() { return m_volumeFactor; }
    static void SetVolumeFactor(float factor) { m_volumeFactor = factor; }

    /// `sound` followed by a random number from 1 to `count`.
    static std::string Random(std::string_view sound, int count) {
        return Numbered(sound, RandomTurn(), count, false);
    }

private:
    void OnCreate() override {
        if (instance) return Owner().Destroy();
        instance = this;
        AddSources(kPoolSize);
        Scenes::KeepAcrossLoads(Owner());
    }

    void OnDestroy() override {
        if (instance != this) return;
        StopAllSounds();
        instance = nullptr;
    }

    static inline float m_volumeFactor = 1;
};

using TavrosiSoundManager = SoundManager<20>;
/// The older manager, which serves the rating page only.
using ZupAudioManager = SoundManager<10>;

namespace ZupSoundManager {
inline void Click() {
    ZupAudioManager::Play("Click");
}
}  // namespace ZupSoundManager

}  // namespace vidovaro
