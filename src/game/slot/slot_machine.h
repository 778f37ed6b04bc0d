#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/rewards/pending_rewards.h"
#include "game/slot/slot_rules.h"

namespace vidovaro {

class ChipHandler;
class SpinSlotEntity;
class TavrosiUIPage;

/// The game's central loop: draws a result, steers the reels onto it, takes a chip and pays. It is also the
/// authority on whether the game is paused by an open page (see game/hud/page_lists.h).
///
/// A paid-for spin stands in the ledger of pending rewards until its result is paid, and one that the end of
/// the game cuts short is played again, free, at the next launch.
class SlotMachine : public Component {
public:
    using OnStatusChanged = std::function<void(bool paused)>;

    static inline Handle<SlotMachine> I;

    std::vector<Handle<SpinSlotEntity>> m_slots;
    Handle<ChipHandler> m_chipHandler;
    Handle<Node> m_Holder;
    SlotMachineList m_machineList;

    /// The reels start, and the chip is taken, after `delayTimer` seconds. False when CanSpin is.
    bool Spin(float delayTimer);
    bool CanSpin() const;
    /// Some reel has started.
    bool IsBusy() const;
    bool IsPaused() const { return m_paused; }

    /// A page of the pause list is open, a video plays or, unless `exceptOverlay`, the result banner or the
    /// name input shows.
    bool HaveOverlayUI(bool exceptOverlay) const;
    /// How far the most visible page of the pause list has faded in.
    float GetMaxTransitionFactor() const;

    /// Calls `callback` now and whenever IsPaused changes, for as long as `listener` exists. A listener is
    /// added only once.
    void AddStatusCallbackList(Component& listener, OnStatusChanged callback);

    /// A reel reports that it has chosen where to stop.
    void OnReelAimed();
    bool HaveAllReelsHalted() const;
    /// The symbol on each reel's pay line.
    PayLine GetPayLine() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    using Pages = std::vector<Handle<TavrosiUIPage>>;

    struct StatusListener {
        Handle<Component> listener;
        OnStatusChanged callback;
    };

    bool IsFree() const;
    void UpdatePause();
    void MoveHolder();
    SlotSymbol DrawResult();
    void StartReels(const PayLine& targets, float delay);
    void RecordSpin();
    bool ReplaySpin(const PendingReward& spin, bool wasCashOut);
    void CheckResults();
    void SettleSpin();

    Pages m_menuList;
    Pages m_menuList2;
    std::vector<StatusListener> m_statusCallbackList;
    Vec2 m_orgHolderPos{0};
    bool m_isResultsChecked = true;
    bool m_isPelloryEnabled = false;
    bool m_paused = false;
    RewardId m_pendingSpin{};
};

/// Whether there is a slot machine and it is paused.
inline bool IsSlotMachinePaused() {
    return SlotMachine::I && SlotMachine::I->IsPaused();
}

}  // namespace vidovaro
