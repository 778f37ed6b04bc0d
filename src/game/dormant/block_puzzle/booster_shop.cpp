/*
 * Sells hammers and replays for coins and shows how many the player holds. A press on a row's
 * button is traced to the row, which checks the balance, takes the coins and adds to the stored
 * counts; the page then answers with a vibration or a message. The counters poll those stored
 * counts, so a purchase needs no call to refresh them.
 */
#include "game/dormant/block_puzzle/booster_shop.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/dormant/level_user_data.h"
#include "game/hud/coin_formats.h"
#include "game/player/game_user_data.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/redeem/redeem_cash_page.h"

namespace vidovaro {

namespace Record = TavrosiGameUserData;

void UIBoosterItem::OnCreate() {
    // A row with both amounts shows only its hammers, though Buy grants both.
    m_numberText->SetText(std::to_string(m_hammerNumber > 0 ? m_hammerNumber : m_resetNumber));
    m_priceText->SetText(CoinFormats::MoneyFormatNoCol(m_price));
}

bool UIBoosterItem::CanBuy() const {
    return Record::GetCoins() >= m_price;
}

bool UIBoosterItem::Buy() {
    // Checked before the first write, so a refused purchase leaves coins and boosters untouched.
    if (!CanBuy()) return false;
    Record::RemoveCoins(m_price);
    Record::Hammers.Add(m_hammerNumber);
    Record::Replayments.Add(m_resetNumber);
    return true;
}

void UIBuyBoosters::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIBuyBoosters::OnEnable() {
    // Clears a refusal left over from the last visit.
    m_popupText->Hide();
}

void UIBuyBoosters::OnButtonClicked(Button& button) {
    // The page ignores its own buttons while this popup is enabled.
    if (IsPageEnabled<UIPPAdd>()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "PearlButton")) return TavrosiRedeemCashPage::OpenWallet(Currency::Pearl);
    if (IsName(button, "AmberButton")) return TavrosiRedeemCashPage::OpenWallet(Currency::Amber);
    if (IsName(button, "BackButton")) {
        TavrosiAllUIHandler::I->PopMenu();
        // A page that was enabled directly is not on the stack.
        Enable(false);
    } else if (NameContains(button, "BoostersButton")) {
        // The rows' buttons may share a name, because the row is found among the button's parents.
        if (auto* row = button.Owner().GetInParents<UIBoosterItem>()) Buy(*row);
    }
}

void UIBuyBoosters::Buy(UIBoosterItem& row) {
    if (row.Buy()) return Haptics::Success();
    m_popupText->Show(Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    Haptics::Failure();
}

void BoosterText::OnFrame() {
    const int count = (m_isHammer ? Record::Hammers : Record::Replayments).Get();
    // Stores the new count and compares the old one in a single step. The empty start makes the
    // first frame write the text, even for 0.
    if (std::exchange(m_value, count) != count) m_text->SetText(std::to_string(count));
}

}  // namespace vidovaro
