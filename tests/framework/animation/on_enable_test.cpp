/*
 * Checks animations that move, scale, turn or swap the sprite of a node. The shared node starts
 * inactive, so that a component can be set up before its motion begins, and has a position and
 * scale of its own to tell a return to the built state from a reset to defaults. Frames are then
 * run to chosen moments of the motion.
 */
#include "engine/graphics/image.h"
#include "framework/animation/idle_motions.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/animation/rotate_on_enable.h"
#include "framework/animation/scale_on_enable.h"
#include "framework/animation/sprite_animation.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

class OnEnableTest : public test::EngineTest {
protected:
    Node& m_node = NewNode().SetActive(false).SetPosition({10, 20}).SetScale(2);
};

TEST_F(OnEnableTest, ASlideReturnsToItsFirstPlaceAndDeactivatesOnceOut) {
    auto& slide = m_node.Add<ZupUIMovOnEnable>();
    slide.m_speedFactor = 0.1f;
    slide.m_offsetOut = {0, 500};
    slide.SetIn();
    // The slide starts at its place plus the offset: (10, 20) + (0, 500).
    EXPECT_EQ(m_node.Position(), Vec2(10, 520));
    RunFrames(3);
    // The goal is the first place plus (5, 0), although the node is elsewhere by now, in the
    // middle of its slide.
    slide.Activate({5, 0});
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(m_node.Position(), Vec2(15, 20)), 0, 0.01f);

    slide.SetOut();
    RunFrames();
    EXPECT_TRUE(slide.IsMovingOut() && m_node.IsActive());
    RunSeconds(1);
    EXPECT_FALSE(m_node.IsActive());
}

TEST_F(OnEnableTest, APopWaitsUnseenAndSettlesOnItsBuiltScaleEveryTime) {
    auto& pop = m_node.Add<ZupScaleOnEnable>();
    pop.m_delayTimer = 0.5f;
    pop.Activate();
    RunSeconds(0.6);
    // This restarts the pop 0.1 seconds after its delay ran out, while the scale is still on its
    // way. The pop must end at the built 2, not at the value it was caught at.
    pop.Activate();
    RunSeconds(0.45);
    // 0.45 seconds after the restart the delay of 0.5 is still running.
    EXPECT_EQ(m_node.Scale(), Vec2{0});
    RunSeconds(0.45);
    EXPECT_EQ(m_node.Scale(), Vec2{2});
}

TEST_F(OnEnableTest, AFlipTurnsFromEdgeOnToFlat) {
    m_node.Add<ZupRotateOnEnable>();
    m_node.SetActive(true);
    RunFrames(13);
    // 26 frames take the tilt from 90 to 0, so half of them leave 45.
    EXPECT_NEAR(m_node.Tilt(), 45, 0.1f);
    RunFrames(13);
    EXPECT_EQ(m_node.Tilt(), 0);
    EXPECT_EQ(m_node.Scale(), Vec2{1});
}

TEST_F(OnEnableTest, ASpriteSequenceShowsEachFrameOnceAndDeactivates) {
    const Image& image = m_node.Add<Image>();
    auto& animation = m_node.Add<ZupSpriteAnimation>();
    animation.m_list = {Sprite::Load("fx/dot"), Sprite::Load("fx/spark"), Sprite::Load("fx/ring")};
    animation.ShowAnim();
    std::vector<Sprite> shown{image.sprite};
    ASSERT_TRUE(RunUntil(
        [&] {
            // Only changes are noted, so a frame shown twice or out of order would make the list
            // differ.
            if (image.sprite != shown.back()) shown.push_back(image.sprite);
            return !m_node.IsActive();
        },
        0.4));
    EXPECT_EQ(shown, animation.m_list);
}

TEST_F(OnEnableTest, AWiggleRestsBetweenRoundsAndWhenSwitchedOff) {
    auto& wiggle = m_node.Add<PPBarBehaviour>();
    m_node.SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(m_node.Rotation(), 0);
    RunSeconds(2.2);
    EXPECT_NEAR(m_node.Rotation(), 4.9f, 0.2f);
    wiggle.SetEnabled(false);
    // No frame runs in between: switching off itself sets the node upright.
    EXPECT_EQ(m_node.Rotation(), 0);
}

}  // namespace
}  // namespace vidovaro
