/*
 * Works out what a diamond offer pays and costs, writes both on its labels, and compares the price
 * with the player's balance. UpdateAmount runs whenever the offer is enabled; until it has found a
 * price, CanRedeem refuses.
 */
#include "prizes/dormant/collections/ui_pp_diamond_ex.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

// What the offers pay when the reward rules do not say.
constexpr int kFirstOfferDiamonds = 5;
constexpr int kOtherOfferDiamonds = 10;

}  // namespace

void UIPPDiamondEx::UpdateAmount() {
    using namespace TavrosiPPCardHandler;
    const auto verdict = GetRealCanShowResult(_Diamond, GetExDiaEventName());
    const int fallback = m_id == 0 ? kFirstOfferDiamonds : kOtherOfferDiamonds;
    // A verdict that withholds the reward counts like none at all: offer 0 then pays 5 diamonds,
    // the others 10.
    m_diamonds = verdict && verdict->canShow ? Saturate(verdict->value) : fallback;
    m_diamondText->SetText(UIPPText::GetDiaSymbolTextFront(m_diamonds));

    m_priceAmount = GetTargetAmount(NameOf(m_currency), m_id);
    // Without a price the label keeps its previous text.
    if (m_priceAmount > 0) m_goldText->SetText(UIPPText::GetGoldSymbolText(Saturate(m_priceAmount)));
}

bool UIPPDiamondEx::CanRedeem() const {
    return m_priceAmount > 0 && m_priceAmount <= TavrosiDumbrelUserData::GetCarats(m_currency);
}

std::string UIPPDiamondEx::GetExDiaEventName() const {
    // Event names count from 1, so offer 0 asks for ExDia1.
    return Format(EXDIA_PREFIX, m_id + 1);
}

}  // namespace vidovaro
