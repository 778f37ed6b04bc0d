#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// The winged chest that comes to the village every so often, and gives pearls for a video. The reward rules
/// decide what it carries before it comes, and it pays exactly that.
class ChestFlying : public Component {
public:
    /// Seconds that it stays away.
    static constexpr float SHOW_TIMER = 20;

    Handle<Node> m_flyingPPObj;
    /// What it carries, shown on it.
    Handle<Text> m_prizeText;

    /// Arms the chest: the wait for it starts over.
    void Enable() { Rearm(true); }
    void Disable() { Rearm(false); }
    void OnClicked();

private:
    void OnCreate() override { Disable(); }
    void OnFrame() override;
    void Rearm(bool armed);
    /// Asks the rules what the next visit pays. Without a grant the chest stays away for another wait.
    void TakeOff();
    Routine Collect(float pearls);

    float m_timer = 0;
    bool m_isEnable = false;
    /// What it carries; 0 until the rules have granted it a visit.
    float m_pearls = 0;
};

/// What a visit of the flying chest pays in pearls, as the reward rules answer now: one counted query.
/// 0 when they refuse it.
float AskFlyingChestPrize();

}  // namespace vidovaro
