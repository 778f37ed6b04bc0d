/*
 * Places the items of a drum by angle and turns it frame by frame. Spin draws a random time,
 * OnFrame counts it down while it calls Turn, and Stop then ends the spin. The position, tilt and
 * nearest item all derive from m_angle through AngleOf, so a change of that angle shows only after
 * SetUpPos.
 */
#include "game/dormant/spin_slot_3d.h"

#include "engine/core/random.h"
#include "framework/haptics/haptics.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace {

constexpr float kBraking = 0.017f;
constexpr float kDegreesPerFrame = 0.02f * 360;

}  // namespace

void SpinSlot3D::Spin(float /*delayTimer*/) {
    ResetMe();
    m_started = true;
    m_spinTime = Rng().Float(1, 2);
}

void SpinSlot3D::SetUpPos() {
    for (SlotSpinItem* place : m_spinItems) {
        const float angle = AngleOf(*place);
        // The far half of the drum is scaled to nothing. At 30 degrees, a place sits at 260 * 0.5
        // = 130 with the default radius.
        const bool facesThePlayer = std::abs(angle) < 90;
        place->Owner()
            .SetY(m_radius * std::sin(angle * kDegreesToRadians))
            .SetTilt(angle)
            .SetScale(facesThePlayer ? 1.0f : 0.0f);
    }
}

SlotSpinItem* SpinSlot3D::GetClosetItem() {
    return MarkNearest([this](const SlotSpinItem& place) { return std::abs(AngleOf(place)); });
}

void SpinSlot3D::OnFrame() {
    if (!m_started || m_stopped) return;
    const bool isCashOut = TavrosiPPCardHandler::IsPPEnabled();
    if (m_spinTime > 0) {
        m_stopVelFactor = isCashOut ? 1 : Rng().Float(0.9f, 1);
        m_spinTime -= Time::Delta();
    } else if (!Stop(isCashOut)) {
        return;
    }
    Turn();
}

bool SpinSlot3D::Stop(bool isCashOut) {
    if (isCashOut) {
        m_rotVel = 1;
        JumpToFavouredAngle();
    }
    // From the next frame on OnFrame returns early, so Stop runs once in a spin.
    m_spinStopped = m_stopped = true;
    m_rotVel -= kBraking * m_stopVelFactor;
    if (m_rotVel >= 0) return true;
    m_rotVel = 0;
    Haptics::Success();
    m_closetItem = GetClosetItem();
    return false;
}

void SpinSlot3D::JumpToFavouredAngle() {
    const float draw = Rng().Value();
    if (draw > 0.6f) return;
    // The favoured sectors are -1, 1, 4 and 6, each with a chance of 15%; the other 40% of draws
    // leave the angle alone. The offset of up to 0.4 of a sector either way keeps the chosen one
    // nearest.
    const float sector = (draw <= 0.3f ? -1.0f : 1.0f) + (Rng().Value() < 0.5f ? 0.0f : 5.0f);
    m_angle = (sector + (Rng().Value() - 0.5f) * 0.8f) * SectorAngle();
}

void SpinSlot3D::Turn() {
    m_angle = std::remainder(m_angle + m_rotVel * kDegreesPerFrame, 360.0f);
    SetUpPos();
    if (SlotSpinItem* nearest = GetClosetItem(); std::exchange(m_closetItem, nearest) != nearest)
        Haptics::Light();
}

float SpinSlot3D::AngleOf(const SlotSpinItem& place) const {
    // With 8 places and the drum at 0, place 7 lies at 315 degrees, which folds to -45.
    return std::remainder(static_cast<float>(place.m_id) * SectorAngle() - m_angle, 360.0f);
}

}  // namespace vidovaro
