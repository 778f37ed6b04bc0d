/*
 * Steps an emitter by hand, and a particle system through the engine's frames, with settings
 * simple enough that births and positions can be worked out on paper.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using ParticleTest = test::EngineTest;

TEST_F(ParticleTest, BirthsDoNotDependOnTheFrameRate) {
    // The lifetime outlasts the 2.25 seconds simulated, so the live particles count the births.
    // One pass gives 5 + 3 = 8, and a rate of 8 adds 8. Looping, the bursts at 0, 0.5, 1, 1.5 and
    // 2 give 21 and the rate 18, so 39.
    const ParticleSettings base{.duration = 1, .bursts = {{0, 5}, {0.5f, 3}}, .lifetime = {99}};
    struct Case {
        bool loop;
        float rate;
        int max;
        std::size_t born;
    };
    for (const Case& c : {Case{false, 0, 99, 8}, {false, 8, 99, 16}, {true, 8, 99, 39}, {true, 8, 6, 6}}) {
        for (const int steps : {1, 2, 64}) {
            ParticleSettings settings = base;
            settings.loop = c.loop;
            settings.rate = c.rate;
            settings.maxParticles = c.max;
            ParticleEmitter emitter(settings);
            emitter.Play();
            for (int i = 0; i < steps; ++i) emitter.Advance(2.25f / static_cast<float>(steps));
            EXPECT_EQ(emitter.Particles().size(), c.born) << steps << " steps";
        }
    }
}

TEST_F(ParticleTest, PlaysUntilTheLastParticleDiesAndLeavesTheGamesDrawsAlone) {
    // A copy of the shared generator: its next draw matches at the end only if the particles drew
    // from elsewhere.
    RandomSource untouched = Rng();
    auto& system = NewNode().Add<ParticleSystem>(
        ParticleSettings{.bursts = {{0, 1}}, .direction = 0, .cone = 0, .speed = {100}, .gravity = 80});
    system.Play();
    RunFrames(31);
    // Half a second of flight: 100 * 0.5 = 50 across, and -80 * 0.5² / 2 = -10 down.
    EXPECT_NEAR(system.Particles()[0].position.x, 50, 1);
    EXPECT_NEAR(system.Particles()[0].position.y, -10, 1);
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(ParticleTest, OnlyALoopCarriesOnAfterBeingHidden) {
    for (const bool loop : {false, true}) {
        auto& system =
            NewNode().Add<ParticleSystem>(ParticleSettings{.duration = 5, .loop = loop, .rate = 30});
        system.Play();
        RunFrames(10);
        system.Owner().Reactivate();
        EXPECT_TRUE(system.Particles().empty());
        EXPECT_EQ(system.IsPlaying(), loop);
    }
}

}  // namespace
}  // namespace vidovaro
