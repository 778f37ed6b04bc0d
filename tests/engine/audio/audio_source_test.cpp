/*
 * Plays an AudioSource on a fresh node through simulated seconds and checks when it reports that
 * it is playing and what it logs.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace vidovaro {
namespace {

using AudioSourceTest = test::EngineTest;

TEST_F(AudioSourceTest, LastsForItsDelayAndPitchedLengthNotCountingPauses) {
    auto& source = NewNode().Add<AudioSource>();
    source.m_clip = AudioClip("win_big");
    source.m_pitch = 2;
    // The wait of half a second is spent before the pause, so the five paused seconds fall wholly
    // on the sounding part and must not shorten it.
    source.Play(0.5f);
    RunSeconds(0.5);
    Audio::SetPaused(true);
    RunSeconds(5);
    Audio::SetPaused(false);

    // At pitch 2 the clip takes half its length; the two checks stand 0.05 seconds before and
    // after that end.
    RunSeconds(source.m_clip.Seconds() / 2 - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopsUntilItsNodeIsDeactivated) {
    auto& source = NewNode().Add<AudioSource>();
    source.m_clip = AudioClip("click");
    source.m_loop = true;
    source.Play();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    // No frame runs before the next check, so deactivating has to stop the loop at once.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsNamedOnceAndPlaysNothing) {
    const test::LogCapture log;
    auto& source = NewNode().Add<AudioSource>();
    source.m_clip = AudioClip("nowhere");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_NE(log.errors[0].find("sounds/nowhere.wav"), std::string::npos);
}

}  // namespace
}  // namespace vidovaro
