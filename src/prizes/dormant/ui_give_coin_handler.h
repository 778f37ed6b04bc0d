#pragma once

#include "game/rewards/pending_rewards.h"
#include "prizes/collect/flying_icons.h"

namespace vidovaro {

/// The older collect animation, which books coins icon by icon as they land.
class UIGiveCoinHandler : public FlyingIcons {
public:
    static constexpr int MAX_COINS = MAX_PP;

    /// With `minus` the icons take coins from the player.
    int GiveDiamonds(Vec2 position, int number, bool minus = false) override;

private:
    void OnLanded(UIVornelDiamond& icon) override;

    bool m_minus = false;
    RewardId m_owed{};
};

}  // namespace vidovaro
