#include "prizes/dormant/ui_give_coin_handler.h"

#include "framework/feedback/ui_vornel_diamond.h"
#include "game/player/game_user_data.h"

namespace vidovaro {

int UIGiveCoinHandler::GiveDiamonds(Vec2 position, int number, bool minus) {
    // Earlier icons land at once, so that none changes its sign in flight.
    for (UIVornelDiamond* icon : m_inFlight) OnLanded(*icon);
    ClearAll();
    m_minus = minus;
    if (!minus) m_owed = PendingRewards::I().Promise(RewardKind::kCoins, number, "FlyingCoins");
    return FlyingIcons::GiveDiamonds(position, number, minus);
}

void UIGiveCoinHandler::OnLanded(UIVornelDiamond& icon) {
    if (m_minus) {
        TavrosiGameUserData::RemoveCoins(icon.GetCoins());
    } else {
        PendingRewards::I().PayPart(m_owed, icon.GetCoins());
    }
}

}  // namespace vidovaro
