/*
 * Checks an effect that plays the particle systems below its node, follows a target and switches
 * the node off when done. The node starts inactive and has one system that emits its 100 particles
 * at once, so a full or cleared system is easy to tell. Further tests thin out the system and
 * start the effect from a pop animation.
 */
#include "framework/effects/combine_effect.h"

#include "engine/particles/particle_system.h"
#include "framework/animation/scale_on_enable.h"
#include "framework/effects/effect_main_module_modify.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class CombineEffectTest : public test::EngineTest {
protected:
    Node& m_node = NewNode().SetActive(false);
    CombineEffect& m_effect = m_node.Add<CombineEffect>();
    ParticleSystem& m_system = m_node.AddChild("Sparks").Add<ParticleSystem>(
        ParticleSettings{.bursts = {{0, 100}}, .maxParticles = 100});
};

TEST_F(CombineEffectTest, FollowsItsFirstTargetAndHidesItselfWhenDone) {
    Node& target = NewNode();
    m_effect.Play({10, 0}, &target);
    // The effect is already playing, so this call must change neither the offset nor the target.
    m_effect.Play({500, 500}, nullptr);
    target.SetPosition({0, 70});
    RunSeconds(0.5);
    // The target's (0, 70) plus the offset (10, 0) of the first call.
    EXPECT_EQ(m_node.WorldPosition(), Vec2(10, 70));

    target.Destroy();
    // Losing the target must not keep the effect from running to its end.
    RunSeconds(0.7);
    EXPECT_FALSE(m_effect.IsPlaying());
    EXPECT_FALSE(m_node.IsActive());
}

TEST_F(CombineEffectTest, AStoppedEffectIsClearedOnTheNextFrameUnlessRestarted) {
    m_effect.Play();
    RunSeconds(0.8);
    m_effect.Stop(true);
    m_effect.ClearAll();
    // Playing again before a frame has passed cancels the pending clearing.
    m_effect.Play();
    RunSeconds(0.8);
    m_effect.Stop(false);
    // Stop leaves the particles alone; they go with the next frame.
    EXPECT_EQ(m_system.Particles().size(), 100U);
    RunFrames();
    EXPECT_TRUE(m_system.Particles().empty());
    EXPECT_FALSE(m_node.IsActive());
}

TEST_F(CombineEffectTest, ThinningAlwaysStartsFromTheBuiltMaximum) {
    auto& modify = m_system.Owner().Add<EffectMainModuleModify>();
    modify.SetMaxParticlesByPercentage(0.5f);
    modify.SetMaxParticlesByPercentage(0.259f);
    // 25.9% of the built 100, rounded down. Taken from the 50 set before, it would be 12.
    EXPECT_EQ(m_system.MaxParticles(), 25);
    modify.ResetMe();
    EXPECT_EQ(m_system.MaxParticles(), 100);
}

TEST_F(CombineEffectTest, APopPlaysItOnceAfterItsDelayWhileTimeStandsStill) {
    Time::SetScale(0);
    Node& popped = Build([&](Node& node) {
        auto& pop = node.Add<ZupScaleOnEnableIgnoreTimeScale>();
        pop.m_delayTimer = 0.09f;
        pop.m_effect = m_effect;
    });
    RunFrames(4);
    EXPECT_FALSE(m_effect.IsPlaying());
    RunFrames();
    EXPECT_TRUE(m_effect.IsPlaying());
    // After the reset the pop is still running, but it must not start the effect a second time.
    m_effect.ResetMe();
    RunFrames(30);
    EXPECT_FALSE(m_effect.IsPlaying());
    EXPECT_EQ(popped.Scale(), Vec2{1});
}

}  // namespace
}  // namespace vidovaro
