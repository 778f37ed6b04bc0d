#pragma once

#include <map>

#include "game/dormant/wheel/spin_item.h"
#include "game/dormant/wheel/wheel_rules.h"

namespace vidovaro {

class UILuckySpin;

/// The wheel: it spins while the pointer is held, runs out when it is released, and pays the sector that
/// stops at the top.
class LuckyWheel : public Component {
public:
    /// The part that turns.
    Handle<Node> m_wheel;
    std::vector<Handle<SpinItem>> m_items;
    std::map<SectorIcon, Sprite> m_sprites;
    Handle<Node> m_holdToSpinText;
    Handle<Node> m_releaseToStopText;
    Handle<Node> m_outOfKeyText;
    Handle<UILuckySpin> m_ui;

    /// Fills the sectors afresh and awaits a spin, or locks the wheel if the player has no key.
    void ResetMe();
    /// From the press until the reward has been collected.
    bool IsStarted() const { return m_spin.has_value(); }
    /// The sector nearest the pointer, which becomes the current one.
    SpinItem& GetClosetItem();

private:
    void OnEnable() override;
    void OnFrame() override;

    void FillSectors();
    void ShowHint(const Node* hint);
    bool IsPressed() const;
    void Turn(bool held);
    Routine Reward();

    std::optional<WheelSpin> m_spin;
    Handle<SpinItem> m_closetItem;
    /// Locked, or the spin is over.
    bool m_gotRewarded = true;
    /// Seconds since the reset.
    float m_timer = 0;
};

}  // namespace vidovaro
