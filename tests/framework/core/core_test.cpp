/*
 * Checks the life of a singleton and the stored sound switch. Lighthouse stands in for any
 * singleton: it is created by the first request or found in the scene, and is not made again once
 * it has been destroyed. The sound test starts from a stored preference and follows it through to
 * the audio.
 */
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "framework/core/music_save.h"
#include "framework/core/singleton.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class Lighthouse : public Singleton<Lighthouse> {
public:
    Lighthouse* m_seenAtCreation = nullptr;
    static inline bool asksForItself = false;

private:
    void OnCreate() override {
        // Asking during creation must return the object being created; making another one here
        // would recurse without end.
        if (asksForItself) m_seenAtCreation = Instance();
    }
};

using Singletons = test::EngineTest;
using SoundSwitch = test::EngineTest;

TEST_F(Singletons, OneIsMadeOnDemandAndNoneAfterItsEnd) {
    Lighthouse::asksForItself = true;
    Lighthouse& made = *Lighthouse::Instance();
    EXPECT_EQ(made.m_seenAtCreation, &made);
    EXPECT_EQ(made.Owner().Name(), "Lighthouse(Singleton)");
    EXPECT_TRUE(made.Owner().IsWithin(Scenes::Persistent()));

    made.Owner().Destroy();
    RunFrames();
    // Instance gives null from here on, so callers that run during shutdown have to check it.
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_TRUE(Scenes::FindAll<Lighthouse>().empty());
}

TEST_F(Singletons, OfTwoInTheSceneTheFirstServes) {
    const auto& first = NewNode().Add<Lighthouse>();
    NewNode().Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), &first);
    EXPECT_FALSE(Lighthouse::bInstalled);
}

TEST_F(SoundSwitch, IsStoredAndHoldsAllAudio) {
    Prefs::SetInt("SOUND_ON", 0);
    // The stored 0 takes effect here, and the toggle below has to both resume the audio and store
    // 1.
    ZupMusicSave::Init();
    EXPECT_TRUE(Audio::IsPaused());
    ZupMusicSave::ToggleSound();
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(Prefs::GetInt("SOUND_ON"), 1);
}

}  // namespace
}  // namespace vidovaro
