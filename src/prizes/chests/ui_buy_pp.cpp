/*
 * Runs the pearl shop: rows show their pearls and price and judge for themselves whether the coins
 * suffice, while the page handles the clicks. A click on a row goes from OnButtonClicked to Buy,
 * which credits the pearls through m_ppHandler and then takes the coins. The page takes no click
 * while it waits for another page or while icons of the last purchase still fly.
 */
#include "prizes/chests/ui_buy_pp.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/redeem/prize.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/reward_events.h"

namespace vidovaro {

bool UIPPItem::CanBuy() const {
    return CanAfford(TavrosiGameUserData::GetCoins(), m_price);
}

// Checked each frame, since the coins can change while the row is on screen.
void UIPPItem::OnFrame() {
    if (m_shortMark) m_shortMark->SetActive(!CanBuy());
}

void UIPPItem::OnCreate() {
    m_caratsText->SetText(UIPPText::GetCurrencySymbolText(static_cast<float>(m_carats)));
    m_priceText->SetText(std::to_string(m_price));
}

void UIBuyPP::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
    WaitFor(typeid(UIPPAdd));
}

void UIBuyPP::OnEnable() {
    m_popupText->Hide();
}

void UIBuyPP::Collect(const UIPPItem& row) {
    m_ppHandler->CollectPP(row.Owner().WorldPosition(), TavrosiPPCardHandler::_Pearl,
                           TavrosiPPCardHandler::FreePP, static_cast<float>(row.m_carats));
}

void UIBuyPP::ShowPopupText(const std::string& text) {
    m_popupText->Show(text);
}

void UIBuyPP::OnButtonClicked(Button& button) {
    // This also holds back the base class and the back button, so the page is not left in
    // mid-flight.
    if (IsWaitingForAPage() || !m_ppHandler->IsDone()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "BackButton")) {
        TavrosiAllUIHandler::I->PopMenu();
        Enable(false);
    } else if (IsName(button, "PearlButton")) {
        TavrosiAllUIHandler::I->GotoMenu(typeid(TavrosiRedeemCashPage), false, false);
    } else if (NameContains(button, "PPItemButton")) {
        // The row's data sits on the same node as its button; a button without a UIPPItem is
        // ignored.
        if (const auto* row = button.Owner().Get<UIPPItem>()) Buy(*row);
    }
}

void UIBuyPP::Buy(const UIPPItem& row) {
    // A balance that falls short ends here with a message, before anything is credited or taken.
    if (!row.CanBuy()) return ShowPopupText(Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    Collect(row);
    TavrosiGameUserData::RemoveCoins(row.m_price);
}

}  // namespace vidovaro
