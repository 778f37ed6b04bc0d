/*
 * Flies an icon through three phases told apart by two clocks. While m_moveTimer is not negative
 * the icon bursts; then m_timer counts up from a negative wait, and from zero on Home pulls the
 * icon in. Collect and Show only set these clocks and the starting state, so nothing moves unless
 * OnUpdate is called each frame.
 */
#include "framework/feedback/ui_vornel_diamond.h"

#include "engine/core/random.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {
namespace {

constexpr float kBurstClock = 0.9f;
constexpr float kLongestBurstClock = 1.25f;
constexpr float kBurstClockRate = 2.5f;
constexpr float kShrinkDistance = 100;
constexpr float kSmallestScale = 0.35f;
constexpr float kArrivalDistance = 15.000001f;

struct BurstReach {
    float nearestShare;
    float farthest;
};
constexpr BurstReach kReachInUI{0.35f, 300};
constexpr BurstReach kReachElsewhere{0.1f, 200};

// Picks a distance and a sign for one axis: in the UI it lies between 105 and 300 either way,
// never near zero.
float DrawOffset(BurstReach reach) {
    const float distance = CosmeticRng().Float(reach.nearestShare, 1) * reach.farthest;
    return CosmeticRng().Value() >= 0.5f ? distance : -distance;
}

}  // namespace

void UIVornelDiamond::Collect(float coins, float delay) {
    TurnAtRandom();
    SetDelayTimer(delay);
    Owner().SetScale(1).SetActive(true);
    m_startedPos = Owner().LocalPosition();

    const BurstReach reach = IsInUI() ? kReachInUI : kReachElsewhere;
    m_randomDir.x = DrawOffset(reach);
    m_randomDir.y = DrawOffset(reach);
    // Scales the homing time, so a higher factor makes a slower icon: 1.2 turns 0.1 s into 0.12 s.
    m_speedFactor = CosmeticRng().Float(0.8f, 1.2f);
    m_vel = Vec2{0};
    m_coins = coins;
}

void UIVornelDiamond::Show(float /*distance*/, float delayTimer) {
    m_timer = -std::max(delayTimer, 0.0f);
    Owner().SetScale(0);
    SetEnabled(true);
    // A clock already below zero makes OnUpdate skip the burst.
    m_moveTimer = -0.5f;
    TurnAtRandom();
}

bool UIVornelDiamond::OnUpdate() {
    m_moveTimer -= kBurstClockRate * Time::Delta();
    if (m_moveTimer >= 0) {
        Owner().SetLocalPosition(m_startedPos + m_randomDir * TavrosiMathHelper::SmoothOut(m_moveTimer));
        // Drawn anew in each burst frame; the last draw is the wait that counts.
        m_timer = -m_pace.longestWait * CosmeticRng().Value();
        return false;
    }
    m_timer += Time::Delta();
    return m_timer >= 0 && Home();
}

float UIVornelDiamond::BurstClock(float delay) const {
    // No delay gives 0.9, a burst of 0.36 s. Delays above 0.35 s all give 1.25, which is 0.1 s of
    // standing still and 0.4 s of burst.
    return std::min(std::max(delay, 0.0f) + kBurstClock, kLongestBurstClock);
}

void UIVornelDiamond::TurnAtRandom() {
    Owner().SetRotation(m_dontRot ? 0 : CosmeticRng().Float(0, 360));
}

bool UIVornelDiamond::Home() {
    const Vec2 from = Owner().LocalPosition();
    const Vec2 to = SmoothDamp(from, Vec2{0}, m_vel, m_pace.homingTime * m_speedFactor, Time::Delta());
    // The icon shrinks over the last 100 units: 0.6 at 60 units, and 0.35 from 35 units inward.
    Owner().SetScale(std::clamp(glm::length(from) / kShrinkDistance, kSmallestScale, 1.0f));
    Owner().SetLocalPosition(to);
    return glm::length(to) <= kArrivalDistance;
}

}  // namespace vidovaro
