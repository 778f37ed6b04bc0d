#pragma once

#include <string_view>

/// The stored sound and music switches.
namespace vidovaro::ZupMusicSave {

inline constexpr std::string_view SOUND_ON = "SOUND_ON";
inline constexpr std::string_view MUSIC_ON = "MUSIC_ON";

inline bool SoundIsOn = true;
inline bool MusicIsOn = true;

/// Reads both switches, and pauses all audio when sound is off.
void Init();
/// Also pauses or resumes all audio.
void ToggleSound();
void ToggleMusic();

}  // namespace vidovaro::ZupMusicSave
