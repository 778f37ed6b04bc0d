/*
 * Snaps the node to 0.93 of its size on a press; after the release OnFrame adds 0.7 per second of
 * unscaled time, so the way back to 1 takes a tenth of a second.
 */
#include "framework/touch/press_scale.h"

namespace vidovaro {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kRecoveryPerSecond = 0.7f;

}  // namespace

void PressScale::SetPressed(bool pressed) {
    m_pressed = pressed;
    if (pressed) Owner().SetScale(kPressedScale);
}

void PressScale::OnFrame() {
    const float scale = Owner().Scale().x;
    if (m_pressed || scale >= 1) return;
    Owner().SetScale(std::min(1.0f, scale + kRecoveryPerSecond * Time::UnscaledDelta()));
}

}  // namespace vidovaro
