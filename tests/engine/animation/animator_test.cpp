/*
 * Plays short clips on an arm with a pose of its own and checks position, scale, alpha, sprite and
 * rotation at chosen frames. The expected numbers follow from 60 frames a second and from keys
 * being applied on top of the built pose.
 */
#include "engine/animation/animator.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace vidovaro {
namespace {

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        // The rest pose is deliberately not neutral: with x at 100 and scale 2, a key taken as
        // absolute would give other results than a relative one.
        m_arm.SetPosition({100, 0}).SetScale(2).Add<Image>(Sprite::Load("fx/dot"));
        m_animator
            .AddClip(AnimationClip::Once("Reach", 1)
                         .Move("Arm", {{0, {0, 0}}, {1, {60, 0}, KeyEase::Linear}})
                         .Scale("Arm", {{0, 1.5f}})
                         .Fade("Arm", {{0, 0.25f}})
                         .Sprites("Arm", {{0.5f, "fx/spark"}}))
            .AddClip(AnimationClip::Loop("Wave", 1).Swing("Arm", 30));
    }

    const std::string& ShownSprite() const { return m_arm.Get<Image>()->sprite.Name(); }

    // Must be declared before `m_arm`, which is created beneath this animator's node.
    Animator& m_animator = NewNode().Add<Animator>();
    Node& m_arm = m_animator.Owner().AddChild("Body").AddChild("Arm");
};

TEST_F(AnimatorTest, KeysAreRelativeToTheBuiltPoseAndTheLastOneHolds) {
    m_animator.Play("Reach");
    // 15 frames are 0.25 seconds, so x is 100 + 60 × 0.25 = 115. Scale multiplies, 2 × 1.5 = 3,
    // and the sprite key at 0.5 is still ahead.
    RunFrames(15);
    EXPECT_NEAR(m_arm.Position().x, 115, 0.01f);
    EXPECT_EQ(m_arm.Scale(), Vec2{3});
    EXPECT_EQ(ShownSprite(), "fx/dot");

    RunSeconds(2);
    EXPECT_FALSE(m_animator.IsPlaying());
    EXPECT_EQ(m_arm.Position().x, 160);
    EXPECT_EQ(m_arm.Get<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(ShownSprite(), "fx/spark");
}

TEST_F(AnimatorTest, ACrossFadeBlendsUnkeyedPropertiesBackToRestAndDoesNotRestartALoop) {
    m_animator.Play("Reach");
    RunSeconds(2);
    m_animator.CrossFade("Wave", 0.2f);
    // 6 frames are 0.1 seconds, half the fade: x is midway between the held 160 and the rest at
    // 100.
    RunFrames(6);
    EXPECT_NEAR(m_arm.Position().x, 130, 0.01f);

    RunFrames(9);
    m_animator.CrossFade("Wave", 0.2f);
    // 6 + 9 + 15 frames make 0.5 seconds of the loop, where the swing is at -30. Had the second
    // call restarted it, only 15 frames would count.
    RunFrames(15);
    EXPECT_NEAR(m_arm.Rotation(), -30, 0.01f);
    EXPECT_EQ(m_arm.Position().x, 100);
    EXPECT_EQ(m_arm.Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(ShownSprite(), "fx/dot");
}

TEST_F(AnimatorTest, AQueuedLoopFollowsTheIntroUnlessAnotherPlayDropsIt) {
    m_animator.Play("Reach");
    m_animator.Queue("Wave");
    RunSeconds(0.9);
    EXPECT_EQ(m_animator.CurrentClip(), "Reach");
    // 3.5 seconds in all: 1 for the intro and 2.5 rounds of the loop, which ends at the far side
    // of the swing again.
    RunSeconds(2.6);
    EXPECT_NEAR(m_arm.Rotation(), -30, 0.5f);

    m_animator.Queue("Wave");
    // Play drops what was queued, so after the clip has ended no loop takes over.
    m_animator.Play("Reach");
    RunSeconds(2);
    EXPECT_EQ(m_animator.CurrentClip(), "Reach");
}

TEST_F(AnimatorTest, SurvivesUnknownClipsAndMissingOrDestroyedNodes) {
    const test::LogCapture log;
    // A loop of length zero on a node that does not exist: both must be harmless when played.
    m_animator.AddClip(AnimationClip::Loop("Kick", 0).Swing("Leg", 10));
    m_animator.Play("Kick");
    // An unknown name returns false and leaves the current clip as it was.
    EXPECT_FALSE(m_animator.Play("Dance"));
    m_arm.Destroy();
    RunFrames(3);
    EXPECT_EQ(m_animator.CurrentClip(), "Kick");
    EXPECT_EQ(log.errors.size(), 1U);
}

}  // namespace
}  // namespace vidovaro
