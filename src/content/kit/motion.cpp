/*
 * Builds motion by adding an animation component to a node and filling in its settings, so each
 * call here acts once and the component does the moving afterwards. Glow and Spinner first create
 * a Picture and then animate that picture's own node.
 */
#include "content/kit/motion.h"

#include "framework/animation/idle_motions.h"
#include "framework/pages/ui_mov_helper.h"

namespace vidovaro::content {
namespace {

constexpr float kPopAmplitude = 0.15f;
constexpr float kSlideSeconds = 0.12f;
/// A slide's delay runs out at this many times its smoothing time each second.
constexpr float kSlideDelayRate = 2.5f;

}  // namespace

ZupScaleOnEnable& PopIn(Parent target, float delay) {
    auto& pop = target->Add<ZupScaleOnEnable>();
    pop.m_scaleAmp = kPopAmplitude;
    pop.m_delayTimer = delay;
    return pop;
}

ZupMovOnEnable& SlideIn(Parent target, Vec2 offset, float delay) {
    auto& slide = target->Add<ZupMovOnEnable>();
    slide.m_offsetOut = offset;
    slide.m_speedFactor = kSlideSeconds;
    // The timer is scaled because it drains at 0.12 * 2.5 = 0.3 a second: a delay of 1 second is
    // stored as 0.3, and 0.5 as 0.15.
    slide.m_delayTimer = delay * kSlideSeconds * kSlideDelayRate;
    return slide;
}

void SlideWithPage(Parent target, Vec2 offset) {
    // The offset travels as the position of a child node, not as a setting of the helper.
    target->AddChild("markerOut").SetLocalPosition(offset);
    target->Add<UIMovHelper>().m_fSmoothDampTime = kSlideSeconds;
}

void Wiggle(Parent target) {
    target->Add<PPBarBehaviour>();
}

Image& Glow(Parent parent, const Place& place, Color color) {
    Image& rays = Picture(parent, "Glow", "kit/rays", place);
    rays.color = color;
    rays.Owner().Add<GlowEffect>();
    return rays;
}

Node& Spinner(Parent parent, std::string name, const Place& place) {
    Node& node = Picture(parent, std::move(name), "kit/spinner", place).Owner();
    node.Add<RedeemWaitting>();
    return node;
}

}  // namespace vidovaro::content
