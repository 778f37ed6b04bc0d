/*
 * Rolls the shown number toward the live amount, which OnFrame asks for anew through Amount, so a
 * change needs no report.
 */
#include "game/hud/coin_text.h"

#include "engine/text/text.h"
#include "game/player/game_user_data.h"
#include "game/village/building_handler.h"

namespace vidovaro {

void RollingCounter::ResetMe() {
    m_number.JumpTo(Amount());
    m_text->SetText(MoneyFormat(m_number.Shown()));
}

void RollingCounter::SetCarats(int coins) {
    m_text->SetText(GetPriceText(coins));
}

void RollingCounter::OnFrame() {
    // The text is written only when the whole number changes, so a price from SetCarats stays
    // until then.
    if (m_number.Follow(Amount(), Time::Delta())) m_text->SetText(MoneyFormat(m_number.Shown()));
    m_hop.Move(m_holder);
}

void CoinText::SetUserIndex(int userIndex) {
    m_userIndex = userIndex;
    ResetMe();
}

int CoinText::Amount() const {
    return BuildingHandler::Get(m_userIndex).Coins;
}

int ChipText::Amount() const {
    return TavrosiGameUserData::GetChips();
}

}  // namespace vidovaro
