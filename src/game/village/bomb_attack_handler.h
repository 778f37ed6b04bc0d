#pragma once

#include "engine/scene/component.h"
#include "game/rewards/pending_rewards.h"

namespace vidovaro {

class BuildingGraphic;

/// Drops a bomb, at the tip of a growing streak, on a village view.
class BombAttackHandler : public Component {
public:
    /// The streak. At its full length it spans its parent from top to bottom.
    Handle<Node> m_bombLine;
    /// Rides on the streak's tip until it lands.
    Handle<Node> m_bomb;

    /// Replaces any bomb under way. What the player's own bomb will take is pending until it lands.
    void AttackBuilding(BuildingGraphic& target, bool isDouble);
    /// No bomb is under way, nor the cash popup that follows it.
    bool IsFinished() const { return !m_bombLine->IsActive(); }

protected:
    void OnCreate() override { m_bombLine->SetActive(false); }

private:
    Routine Drop(Handle<BuildingGraphic> target, bool isDouble);
    void Land(BuildingGraphic& target, bool isDouble);
    void SetLength(float share);

    RewardId m_loot{};
};

}  // namespace vidovaro
