/*
 * Builds the sound managers and the particle effects on bare nodes, then checks that the content's
 * sounds start and that its effects draw with sprites that exist. The particle test looks at one
 * stage twice: early for live particles, late for which effects have switched themselves off.
 */
#include "content/effects/effects.h"

#include "content/effects/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_test.h"

namespace vidovaro::content {
namespace {

using EffectContent = test::EngineTest;

TEST_F(EffectContent, EverySoundOfTheTablesPlays) {
    AddSoundManagers(NewNode());
    for (const char* name :
         {"click", "ppadd_ui", "pp_collect", "coin_count_01", "coin_count_10", "UIMove", "collect_star"}) {
        EXPECT_TRUE(TavrosiSoundManager::Play(name)) << name;
    }
    for (const TavrosiSoundDesc& sound : TavrosiSoundManager::instance->sounds) {
        EXPECT_TRUE(TavrosiSoundManager::Play(sound.name)->source->IsPlaying()) << sound.name;
    }
    ZupSoundManager::Click();
    EXPECT_TRUE(ZupAudioManager::instance->sounds.at(0).source->IsPlaying());
}

TEST_F(EffectContent, EveryLayerEmitsWithArtThatExistsAndOnlyLoopsGoOn) {
    Node& stage = NewNode();
    for (const auto add : {AddCoinBurst, AddSparkleBurst, AddStarBurst, AddConfetti, AddExplosion,
                           AddDustPuff, AddShieldRing, AddSmokeLoop, AddFireLoop}) {
        add(stage).Play();
    }
    AddTwinkleLoop(stage, {100, 100}).Play();

    RunSeconds(0.25);
    for (const ParticleSystem* layer : stage.GetAllInChildren<ParticleSystem>()) {
        EXPECT_FALSE(layer->Particles().empty()) << layer->Owner().Parent()->Name();
        for (const std::string& sprite : layer->GetSettings().sprites)
            EXPECT_TRUE(Sprite::Exists(sprite)) << sprite;
    }
    // After 4.25 seconds in all, the effects that play once must be inactive. The ending "Loop" in
    // the node's name is what marks an effect as endless here, so a new looping effect needs it
    // too.
    RunSeconds(4);
    for (const Node* effect : stage.Children())
        EXPECT_EQ(effect->IsActive(), effect->Name().ends_with("Loop")) << effect->Name();
}

}  // namespace
}  // namespace vidovaro::content
