/*
 * Moves and scales a banner between an out pose and its own place, and plays the headline clips of
 * a win. A single factor, smoothed towards 1 on the way in and towards 0 on the way out, drives
 * position and scale through Pose.
 */
#include "prizes/popups/big_win_popup.h"

#include "engine/animation/animator.h"

namespace vidovaro {
namespace {

// Smoothing creeps up on its target, so these thresholds, and not exactly 1 and 0, count as
// arrived and gone.
constexpr float kInPlaceFactor = 0.975f;
constexpr float kGoneFactor = 0.01f;

std::string ClipName(BigWinPopUp::Text type, const std::string& phase) {
    switch (type) {
        case BigWinPopUp::Text::BigWin: return "Big_Win_" + phase;
        case BigWinPopUp::Text::MegaWin: return "Mega_Win_" + phase;
        case BigWinPopUp::Text::SuperWin: return "Super_Win_" + phase;
        case BigWinPopUp::Text::LevelWin: return "Win_" + phase;
        default: return "";
    }
}

}  // namespace

void BigWinPopUpAnim::SetIn2() {
    m_movingOut = false;
    Owner().SetActive(true);
}

bool BigWinPopUpAnim::IsDone() const {
    return !m_movingOut && m_factor >= kInPlaceFactor;
}

void BigWinPopUpAnim::OnCreate() {
    // Read once, before Pose first moves the node; read later, an out pose could be taken for the
    // banner's own place.
    m_orgPos = Owner().Position();
    m_orgScale = Owner().Scale();
}

void BigWinPopUpAnim::OnEnable() {
    // A delay of 0.5 starts the timer at -0.5, and the banner stays out until it reaches 0.
    m_timer = -m_delayTimer;
    m_factor = 0;
    m_factorVel = 0;
    m_movingOut = false;
    Pose();
}

void BigWinPopUpAnim::OnFrame() {
    if (m_timer >= 0)
        m_factor = SmoothDamp(m_factor, m_movingOut ? 0 : 1, m_factorVel, m_speedFactor, Time::Delta());
    m_timer += Time::Delta();
    Pose();
    if (m_movingOut && m_factor <= kGoneFactor) Owner().SetActive(false);
}

void BigWinPopUpAnim::Pose() {
    const float out = 1 - m_factor;
    // With a factor of 0.25 and a scale factor of 2, the banner stands at three quarters of the
    // offset and 1 + 0.75 * 2 = 2.5 times its size.
    Owner().SetPosition(m_orgPos + m_offsetOut * out).SetScale(m_orgScale * (1 + out * m_scaleFactor));
}

std::string BigWinPopUp::IntroName(Text type) {
    return ClipName(type, "Introl");
}

std::string BigWinPopUp::IdleName(Text type) {
    return ClipName(type, "Idle");
}

void BigWinPopUp::PlayAnim(Text type) {
    if (!m_skel) return;
    if (type != Text::Invalid) m_textType = type;
    m_skel->Play(IntroName(m_textType));
    m_skel->Queue(IdleName(m_textType));
}

}  // namespace vidovaro
