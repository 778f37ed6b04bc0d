#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/rewards/pending_rewards.h"

namespace vidovaro {

class ZupScaleOnEnable;

/// Shows the icon where it is for a moment, flies it to its parent's origin and hides it.
Routine FlyToParent(Handle<Node> icon);

/// Base of the handlers that fly one reward at a time to its counter. The reward is pending on the way.
class RewardFlyIn : public Component {
public:
    bool IsFlying() const { return PendingRewards::I().Owed(m_reward) > 0; }

protected:
    void Launch(std::string_view kind, Routine flight);
    /// Ends the flight, if there is one, and pays its reward.
    void Land();
    void OnDisable() override { Land(); }

private:
    RewardId m_reward{};
};

/// Flies a star to the origin of its parent, the star counter.
class StarCollectHandler : public RewardFlyIn {
public:
    Handle<Node> m_starObj;
    /// Reactivated when a star lands.
    Handle<Node> m_marker;

    void AddStar(Vec2 screenPoint);

private:
    Routine Fly();
};

/// Shows the player's shields, and flies a new one to its place.
class ShieldCollectHandler : public RewardFlyIn {
public:
    Handle<Node> m_shieldObj;
    /// On m_shieldObj.
    Handle<ZupScaleOnEnable> m_scaleHelper;
    /// One icon for each shield that the player can hold, each at the origin of a parent of its own.
    std::vector<Handle<Node>> m_shields;

    /// Does nothing when the player can hold no more.
    void AddShield(Vec2 screenPoint);

protected:
    void OnEnable() override;
    void OnFrame() override { RefreshIcons(); }

private:
    Routine Fly();
    void RefreshIcons();

    std::optional<int> m_shieldNumber;
};

}  // namespace vidovaro
