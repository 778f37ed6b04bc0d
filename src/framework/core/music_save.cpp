/*
 * Keeps two switches in memory and in the preferences, where one that was never stored counts as
 * on.
 */
#include "framework/core/music_save.h"

#include "engine/audio/audio.h"
#include "engine/core/prefs.h"

namespace vidovaro::ZupMusicSave {

void Init() {
    SoundIsOn = Prefs::GetBool(SOUND_ON, true);
    MusicIsOn = Prefs::GetBool(MUSIC_ON, true);
    Audio::SetPaused(!SoundIsOn);
}

void ToggleSound() {
    SoundIsOn = !SoundIsOn;
    Prefs::SetBool(SOUND_ON, SoundIsOn);
    Audio::SetPaused(!SoundIsOn);
}

// Changes only the flag and its stored value; no audio is paused here.
void ToggleMusic() {
    MusicIsOn = !MusicIsOn;
    Prefs::SetBool(MUSIC_ON, MusicIsOn);
}

}  // namespace vidovaro::ZupMusicSave
