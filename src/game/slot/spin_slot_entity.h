#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/slot/slot_spin_item.h"

namespace vidovaro {

class SlotMachine;

/// Base of the reels. A reel is idle, then started, then halted (IsSpinStopped), then stopped with its
/// result shown, and idle again once the machine has paid and reset it.
class SpinSlotEntity : public Component {
public:
    /// The strip or drum that moves.
    Handle<Node> m_holder;
    /// Every place on it, in order.
    std::vector<Handle<SlotSpinItem>> m_spinHolderItems;

    virtual void SetOwned(SlotMachine& machine);
    virtual void Spin(float delayTimer);
    /// Lays out the places in play.
    virtual void SetUpPos() {}
    virtual void RandomStartSlot() {}
    /// Puts that place on the pay line.
    virtual void SetSlot(int /*index*/) {}
    /// The place nearest the pay line, which it marks as current; null when none is in play.
    virtual SlotSpinItem* GetClosetItem();
    virtual float GetItemDistance() const { return 0; }
    /// Makes the reel idle, with Pearl and Amber in play only in cash-out mode.
    virtual void ResetMe();

    /// The symbol on the pay line.
    SlotSymbol GetResultItem();
    /// The symbol to stop on; Invalid leaves that to the reel.
    void SetResultItem(SlotSymbol kind) { m_resultItem = kind; }
    SlotSymbol GetTargetItem() const { return m_resultItem; }

    bool IsBusy() const { return m_started; }
    bool IsStarted() const { return m_started; }
    bool IsSpinStopped() const { return m_spinStopped; }
    bool IsStopped() const { return m_stopped; }

    /// The first place in play that shows `kind`.
    std::optional<int> GetItemIndex(SlotSymbol kind) const;
    bool IsCashOutIndex(int id) const;

protected:
    void OnEnable() override { ResetMe(); }
    virtual Routine OnSpin(float delayTimer);

    int ItemCount() const { return static_cast<int>(m_spinItems.size()); }
    /// Makes the place with the least distance, the first of equals, the current one.
    SlotSpinItem* MarkNearest(const std::function<float(const SlotSpinItem&)>& distance);

    Handle<SlotMachine> m_owned;
    /// The places in play, indexed by their ids.
    std::vector<Handle<SlotSpinItem>> m_spinItems;
    Handle<SlotSpinItem> m_closetItem;
    SlotSymbol m_resultItem = SlotSymbol::Invalid;
    bool m_started = false;
    bool m_spinStopped = false;
    bool m_stopped = false;
};

}  // namespace vidovaro
