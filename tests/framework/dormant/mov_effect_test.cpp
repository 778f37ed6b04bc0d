/*
 * Plays an effect of two stages and checks when triggers start and stop them. The bolt flies from
 * start to goal, and the hit, once triggered, flies the same way back. The effect's node is
 * inactive, so Step calls OnUpdate by hand after each frame; the expected positions rest on 60
 * frames a second, thus 10 units a frame.
 */
#include "framework/dormant/mov_effect.h"

#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using TRIGGER = EffectTrigger::TRIGGER;

/// A bolt that flies for a second, and a hit that waits for a trigger and runs the way back.
class MovEffectTest : public test::EngineTest {
protected:
    MovEffectTest() {
        m_bolt.m_endType = EffectHelper::END::Move;
        m_hit.m_startType = EffectHelper::START::Trigger;
        m_hit.m_from = EffectHelper::loc::ToPos;
        m_hit.m_to = EffectHelper::loc::FromPos;
        m_effect.SetFromToPos({0, 0}, {600, 0});
    }

    EffectHelper& AddStage(const std::string& name) {
        Node& node = m_effect.Owner().AddChild(name);
        node.Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 30, .lifetime = {0.25f}});
        auto& stage = node.Add<EffectHelper>();
        stage.m_name = name;
        // The effect runs the stages in this list and finds the target of a trigger by m_name.
        m_effect.m_spellHelpers.emplace_back(stage);
        return stage;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            m_effect.OnUpdate();
        }
    }

    static bool IsEmitting(const EffectHelper& stage) {
        return stage.Owner().Get<ParticleSystem>()->IsPlaying();
    }

    // This has to stay above the two stages, whose initializers add them to it.
    MovEffect& m_effect = NewNode().SetActive(false).Add<MovEffect>();
    EffectHelper& m_bolt = AddStage("Bolt");
    EffectHelper& m_hit = AddStage("Hit");
};

TEST_F(MovEffectTest, TriggersStartAndEndStagesAndAreReportedOncePerRun) {
    m_hit.m_endType = EffectHelper::END::Trigger;
    m_bolt.m_triggers = {
        {.m_nTriggerType = TRIGGER::Move, .m_val = 0.5f, .m_effectID = 7, .m_effectName = "Hit"},
        {.m_nTriggerType = TRIGGER::End, .m_effectName = "Hit", .m_stopEffect = true}};
    // The second run must go just like the first, so Play has to reset the triggers.
    for (int run = 0; run < 2; ++run) {
        m_effect.Play(0.49f);
        Step(45);
        // The delay of 0.49 ends at frame 30; the other 15 frames carry the bolt to 150.
        EXPECT_NEAR(m_bolt.Owner().WorldPosition().x, 150, 1);
        EXPECT_FALSE(IsEmitting(m_hit));
        Step(30);
        // Halfway, at 300, the bolt set off the hit. 15 frames later the hit has come back from
        // 600 to 450, give or take one frame.
        EXPECT_NEAR(m_hit.Owner().WorldPosition().x, 450, 11);
        EXPECT_TRUE(m_effect.IsTriggerActivated(7, true));
        Step(18);
        // The question above used up the report, so the same trigger now reads as not activated.
        EXPECT_FALSE(m_effect.IsTriggerActivated(7, true));
        EXPECT_FALSE(IsEmitting(m_hit));
        // Emission has stopped, but particles live on for 0.25 seconds and the effect waits for
        // them.
        EXPECT_FALSE(m_effect.IsFinished());
        Step(20);
        EXPECT_TRUE(m_effect.IsFinished());
    }
}

TEST_F(MovEffectTest, ATriggerThatIsNeverReachedFiresWhenItsStageEnds) {
    m_bolt.m_triggers = {{.m_val = 99, .m_effectName = "Hit"}};
    m_hit.m_stateTime = 0.5f;
    m_effect.Play(0);
    // The flight ends at frame 60 and sets off the trigger; m_stateTime holds the hit back for 30
    // more, so it starts at frame 90, between the two checks.
    Step(85);
    EXPECT_FALSE(IsEmitting(m_hit));
    Step(10);
    EXPECT_TRUE(IsEmitting(m_hit));
}

}  // namespace
}  // namespace vidovaro
