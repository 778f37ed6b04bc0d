/*
 * Starts named sounds through the manager's static calls and counts the sources left playing. The
 * fixture adds the manager those calls work on and gives its four sounds the same clip and volume.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "framework/core/music_save.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using Sounds = TavrosiSoundManager;

class SoundManagerTest : public test::EngineTest {
protected:
    SoundManagerTest() {
        for (const char* name : {"ding", "hum", "coin_01", "coin_02"}) {
            m_manager.sounds.push_back({.name = name, .clip = AudioClip("win_big"), .volume = 0.5f});
        }
    }

    std::ptrdiff_t PlayingCount() const {
        return std::ranges::count_if(m_manager.Owner().GetAllInChildren<AudioSource>(),
                                     &AudioSource::IsPlaying);
    }

    Sounds& m_manager = NewNode().Add<Sounds>();
};

TEST_F(SoundManagerTest, SourcesTakeTurnsAndOnePlayedSilentlySoundsAgain) {
    // Twenty sources take turns: plays 2 to 20 avoid the first, and play 21 gets it again. Its
    // volume is then the sound's 0.5 times the factor 0.5 times the requested 0.5, or 0.125, with
    // nothing left of the earlier 0.
    const AudioSource* first = Sounds::Play("ding", 0)->source;
    for (int i = 1; i < 20; ++i) EXPECT_NE(Sounds::Play("ding")->source, first);
    Sounds::SetVolumeFactor(0.5f);
    EXPECT_EQ(Sounds::Play("ding", 0.5f)->source, first);
    EXPECT_EQ(first->m_volume, 0.125f);
}

TEST_F(SoundManagerTest, NothingStartsForAnUnknownNameOrWithSoundOffButStopsStillWork) {
    EXPECT_EQ(Sounds::Play("Ding"), nullptr);
    EXPECT_EQ(ZupAudioManager::Play("ding"), nullptr);
    Sounds::Play("hum", 1, 0, true);
    ZupMusicSave::SoundIsOn = false;
    Sounds::PlayAndSave("ding");
    // The second argument lets part of a name match, so "um" stops the hum that was started before
    // sound went off.
    Sounds::StopSound("um", true);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(SoundManagerTest, StopsReachEveryLoopAndNeverTheSoundThatTookOverASource) {
    Sounds::Play("hum", 1, 0, true);
    Sounds::Play("hum", 1, 0, true);
    Sounds::PlayAndSave("ding");
    // Both hum loops stop, but the ding started with PlayAndSave plays on until it is stopped by
    // name.
    Sounds::StopAllSounds();
    EXPECT_EQ(PlayingCount(), 1);
    Sounds::StopSound("ding");
    EXPECT_EQ(PlayingCount(), 0);

    Sounds::PlayAndSave("hum", 1, 0, true);
    // Twenty plays take over every source, the saved hum's included, so stopping the hum by name
    // must leave all twenty coin sounds playing.
    for (int i = 0; i < 20; ++i) Sounds::PlayRandom("coin_", 2);
    Sounds::StopSound("hum");
    Sounds::StopLoopSound("hum");
    EXPECT_EQ(PlayingCount(), 20);
}

TEST_F(SoundManagerTest, TheFirstManagerStaysAndLaterOnesGo) {
    const Handle<Sounds> second = NewNode().Add<Sounds>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Sounds::instance, &m_manager);
    EXPECT_EQ(m_manager.Owner().Parent(), &Scenes::Persistent());
}

}  // namespace
}  // namespace vidovaro
