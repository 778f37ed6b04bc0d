/*
 * Shows how far a balance is from its goal, as a bar and as a line of text. Neither follows the
 * balance by itself: the bar is refreshed on enabling, by SetCurrency or by a call of
 * UpdateStatus, the text on enabling alone.
 */
#include "prizes/counters/currency_remaining.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

using namespace TavrosiPPCardHandler;

void CurrencyRemainingHandler::SetCurrency(Currency currency) {
    m_currency = currency;
    UpdateStatus();
}

void CurrencyRemainingHandler::UpdateStatus() {
    // The items' prices are goals of the normal wallet; the lottery and the puzzle have their own.
    const float remaining = IsNormalWallet() ? GetRemainingByCurrency(NameOf(m_currency)) : 0;
    m_holder->SetActive(remaining > 0);
    if (remaining <= 0) return;
    m_meter->fillAmount = GetRemainingPercentageByCurrency(NameOf(m_currency));
    m_text->SetText(Localised("MENU_PP_REMAINING_TEXT", UIPPText::GetCaratsText2(remaining)));
    // The fill is a fraction: 0.25 reads "25.00 %".
    m_percentageText->SetText(Format("{0:0.00} %", m_meter->fillAmount * 100));
}

void PPRemainingText::OnEnable() {
    const float remaining = GetRemainingByCurrency(NameOf(m_currency));
    m_text->SetText(
        remaining > 0 ? Localised("MENU_PP_COLLECT_MORE_TEXT", UIPPText::GetCaratsText2(remaining)) : "");
}

}  // namespace vidovaro
