#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CombineEffect;

/// The hammer booster. It hovers at the pointer until it is told to strike, and is gone soon after.
class HammerHandler : public Component {
public:
    static constexpr float HIT_TIMER = 1;

    /// Follows the pointer, and holds the other parts.
    Handle<Node> m_holder;
    /// Swings.
    Handle<Node> m_hammerHolder;
    /// Where the head comes down.
    Handle<Node> m_hammerTarget;
    Handle<CombineEffect> m_hammerEffect;

    /// Calls off a strike that is under way.
    void ShowHammer();
    void HideHammer() { Owner().SetActive(false); }
    /// Strikes.
    void Activate();

    bool IsShowing() const { return Owner().IsActive(); }
    bool IsHitting() const { return m_isHitting; }
    /// It hovers, ready to strike.
    bool IsActived() const { return m_isActived && IsShowing(); }
    Vec2 GetTargetPos() const { return m_hammerTarget->WorldPosition(); }

private:
    void OnFrame() override;
    void OnDisable() override { m_isHitting = false; }
    void FollowPointer();
    Routine Hit();

    float m_time = 0;
    bool m_isHitting = false;
    bool m_isActived = false;
};

}  // namespace vidovaro
