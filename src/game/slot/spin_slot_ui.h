#pragma once

#include "game/slot/spin_slot_entity.h"

namespace vidovaro {

/// The slot page's reel: an endless vertical strip that scrolls by thirds of a symbol, slows down and stops
/// on its target. It waits while the machine is paused.
class SpinSlotUI : public SpinSlotEntity {
public:
    static constexpr float kItemDistance = 210;

    void SetUpPos() override { Scroll(static_cast<float>(m_step)); }
    void RandomStartSlot() override;
    void SetSlot(int index) override;
    SlotSpinItem* GetClosetItem() override;
    float GetItemDistance() const override { return kItemDistance; }

protected:
    Routine OnSpin(float delayTimer) override;

private:
    Routine WaitWhilePaused();
    Routine Step(float seconds);
    Routine Halt();
    Routine Rebound();
    Routine ShowResult();
    /// Chooses the symbol to stop on, and gives the number of steps to it.
    int PlanStop();
    void Scroll(float steps);

    /// How far the strip has moved from its first symbol.
    int m_step = 0;
};

}  // namespace vidovaro
