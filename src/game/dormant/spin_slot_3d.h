#pragma once

#include "game/slot/spin_slot_entity.h"

namespace vidovaro {

/// A reel in the form of a drum that turns about its horizontal axis. It ignores the drawn result: after a
/// second or two it stops where it is, or in cash-out mode perhaps jumps to a favoured angle first.
class SpinSlot3D : public SpinSlotEntity {
public:
    float m_radius = 260;

    void Spin(float delayTimer) override;
    void SetUpPos() override;
    SlotSpinItem* GetClosetItem() override;

protected:
    void OnFrame() override;

private:
    /// False when the drum has no speed left to turn with in this frame.
    bool Stop(bool isCashOut);
    void JumpToFavouredAngle();
    void Turn();
    float SectorAngle() const { return 360.0f / static_cast<float>(ItemCount()); }
    /// Degrees from the pay line, within half a turn either way.
    float AngleOf(const SlotSpinItem& place) const;

    float m_angle = 0;
    float m_rotVel = 0;
    float m_stopVelFactor = 1;
    float m_spinTime = 0;
};

}  // namespace vidovaro
