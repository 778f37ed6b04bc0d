/*
 * Turns a node from edge-on to upright by a timer that starts below zero for the delay.
 */
#include "framework/animation/rotate_on_enable.h"

namespace vidovaro {
namespace {

constexpr float kEdgeOn = 90;
constexpr float kFlipsPerSecond = 2.5f;
constexpr float kShownFrom = 0.01f;

}  // namespace

void ZupRotateOnEnable::OnEnable() {
    m_timer = -m_delayTimer;
    Owner().SetRotation(0).SetTilt(kEdgeOn).SetScale(0);
}

void ZupRotateOnEnable::OnFrame() {
    Owner().SetTilt(Lerp(kEdgeOn, 0.0f, m_timer));
    // The scale stays 0 until here, which hides the node throughout the delay.
    if (m_timer >= kShownFrom) Owner().SetScale(1);
    m_timer += Time::Delta() * m_speedFactor * kFlipsPerSecond;
}

}  // namespace vidovaro
