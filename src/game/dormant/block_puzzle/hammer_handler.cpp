/*
 * Moves the hammer between two states. While hovering, OnFrame follows the pointer and sways;
 * Activate hands the tilt and timer to the Hit routine, which swings, plays the effect and hides
 * the node.
 */
#include "game/dormant/block_puzzle/hammer_handler.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "framework/effects/combine_effect.h"
#include "framework/haptics/haptics.h"

namespace vidovaro {
namespace {

constexpr float kHoverDegrees = 10;
constexpr float kHitDegrees = -90;
constexpr float kHitPace = 1.15f;
/// The higher, the later and the more sudden the blow.
constexpr float kHitSharpness = 5;
constexpr float kLingerSeconds = 0.35f;

}  // namespace

void HammerHandler::ShowHammer() {
    // A strike still running would go on to hide the hammer that is being shown.
    StopAllRoutines();
    Owner().SetActive(true);
    FollowPointer();
    m_time = 0;
    m_isHitting = false;
    m_isActived = true;
}

void HammerHandler::Activate() {
    StopAllRoutines();
    StartRoutine(Hit());
}

void HammerHandler::OnFrame() {
    if (!m_isActived) return;
    FollowPointer();
    m_hammerHolder->SetTilt(std::sin(m_time * kPi) * kHoverDegrees);
    m_time += Time::Delta();
}

void HammerHandler::FollowPointer() {
    m_holder->SetWorldPosition(Screen::ToWorld(Input::PointerPosition()));
}

Routine HammerHandler::Hit() {
    m_isHitting = true;
    // Stops OnFrame from moving the hammer and from writing the same tilt and timer as the swing.
    m_isActived = false;
    for (m_time = 0; m_time < HIT_TIMER;) {
        m_time += kHitPace * Time::Delta();
        // The fifth power holds the blow back: at 0.5 the tilt is only about -9 degrees, and the
        // full -90 comes near 0.87.
        m_hammerHolder->SetTilt(std::sin(Clamp01(std::pow(m_time, kHitSharpness)) * kPi) * kHitDegrees);
        co_await NextFrame();
    }
    // Cleared before the linger, so IsHitting() ends with the swing while the hammer is still
    // visible.
    m_isHitting = false;
    Haptics::Vibrate();
    m_hammerEffect->Play();
    co_await Seconds(kLingerSeconds);
    HideHammer();
}

}  // namespace vidovaro
