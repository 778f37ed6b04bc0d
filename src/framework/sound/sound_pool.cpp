/*
 * Plays named sounds on a ring of audio sources, where each play looks up the sound, takes the
 * next source and starts it. Two lists pair sounds with sources for later stopping: loops enter
 * when they start, other sounds when Save is called. At least one source must be added before a
 * play, since the turn is taken modulo their number.
 */
#include "framework/sound/sound_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/core/music_save.h"

namespace vidovaro {
namespace {

// With base 2 and variance 0.5 the factor lies between 0.75 and 1.25, so the result lies between
// 1.5 and 2.5.
float Vary(float base, float variance) {
    return base * (1 + CosmeticRng().Float(-variance / 2, variance / 2));
}

}  // namespace

void TavrosiSoundDesc::Play(float vFactor, float delay, bool loop) const {
    if (!source) return;
    source->m_volume = Vary(volume, volumeVariance) * vFactor;
    source->m_clip = clip;
    source->m_pitch = Vary(pitch, pitchVariance);
    source->m_loop = loop;
    source->Play(delay);
}

void SoundPool::AddSources(int count) {
    for (int i = 0; i < count; ++i) m_audioSources.emplace_back(Owner().Add<AudioSource>());
}

TavrosiSoundDesc* SoundPool::PlayInternal(std::string_view sound, float factor, float delay, bool loop) {
    if (!ZupMusicSave::SoundIsOn) return nullptr;
    const auto found = std::ranges::find(sounds, sound, &TavrosiSoundDesc::name);
    if (found == sounds.end()) return nullptr;

    found->source = NextSource();
    found->Play(factor, delay, loop);
    // The entry points into `sounds`, so that vector must not grow or be reordered while a sound
    // is listed here or saved.
    if (loop) m_loopAudios.push_back({&*found, found->source});
    return &*found;
}

AudioSource& SoundPool::NextSource() {
    AudioSource& source = *m_audioSources[m_audioSourceIndex++ % m_audioSources.size()];
    // Stopping the sound that is cut off here must not stop the one that takes its place.
    const auto isCutOff = [&source](const Playing& playing) { return playing.source == &source; };
    std::erase_if(m_loopAudios, isCutOff);
    std::erase_if(m_playingAudios, isCutOff);
    return source;
}

// A sound has one entry at most: saving it again redirects the entry to the latest source, and a
// stop by name then reaches that play.
void SoundPool::Save(const TavrosiSoundDesc& sound) {
    const auto saved = std::ranges::find(m_playingAudios, &sound, &Playing::sound);
    if (saved == m_playingAudios.end()) {
        m_playingAudios.push_back({&sound, sound.source});
    } else {
        saved->source = sound.source;
    }
}

void SoundPool::StopSavedOrLoop(std::string_view name, bool isContains) {
    // Loops are searched only if no saved sound matched, so one call stops one sound at most.
    if (!StopFirst(m_playingAudios, name, isContains)) StopFirst(m_loopAudios, name, isContains);
}

void SoundPool::StopLoop(std::string_view name) {
    StopFirst(m_loopAudios, name, false);
}

void SoundPool::StopLoops() {
    for (const Playing& loop : m_loopAudios) loop.source->Stop();
    m_loopAudios.clear();
}

bool SoundPool::StopFirst(std::vector<Playing>& list, std::string_view name, bool isContains) {
    const auto found = std::ranges::find_if(list, [&](const Playing& playing) {
        return isContains ? playing.sound->name.find(name) != std::string::npos : playing.sound->name == name;
    });
    if (found == list.end()) return false;
    found->source->Stop();
    list.erase(found);
    return true;
}

void SoundPool::OnFrame() {
    std::erase_if(m_playingAudios, [](const Playing& playing) { return !playing.source->IsPlaying(); });
}

std::string SoundPool::Numbered(std::string_view sound, int turn, int count, bool padded) {
    // Turn 12 with a count of 5 gives 3, or "03" when padded. A count of 0 is raised to 1, which
    // avoids a division by zero.
    return Format(padded ? "{0}{1:D2}" : "{0}{1}", sound, turn % std::max(count, 1) + 1);
}

int SoundPool::RandomTurn() {
    constexpr int kTurns = 1'000'000;
    return CosmeticRng().Int(0, kTurns);
}

}  // namespace vidovaro
