/*
 * Fills one currency's wallet panel with its balance, its rows and a ticker. Show activates the
 * panel, refreshes the rows and restarts the ticker, which asks for its next line through the
 * callback set in OnCreate. In the normal wallet the rows stay as they are and are only refreshed;
 * in the others they are a pool that ListWithdrawals deals out to pending withdrawals and enlarges
 * when it runs short. SetUp has to come first, because a row added later is given the page stored
 * there.
 */
#include "prizes/wallet/wallet_handler.h"

#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/feedback/inform_scroll_text.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/rules/payment_method.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/deliveries.h"
#include "prizes/wallet/withdrawals.h"

namespace vidovaro {

void SetInteractive(CanvasGroup& group, bool interactive) {
    group.interactable = group.blocksRaycasts = interactive;
}

void UIPPWalletHandler::OnCreate() {
    m_ticker->SetCallBack([this] { UpdateTickerText(); });
}

void UIPPWalletHandler::SetUp(TavrosiRedeemEntityPage& page) {
    m_ui = page;
    for (UIPPPackage* row : m_pps) row->SetUp(page);
}

void UIPPWalletHandler::Show() {
    EnableInteractable();
    Owner().SetActive(true);
    m_walletText->SetText(WalletText());
    UpdateAmounts();
    // UpdateAmounts may have taken a line already if the ticker bar was hidden, so the index goes
    // back to zero after it and the panel opens on the first line.
    m_nextLine = 0;
    UpdateTickerText();
}

// Writes to the ticker's text directly, so neither m_nextLine nor the visibility of the bar
// changes.
void UIPPWalletHandler::FillTexts() {
    m_walletText->SetText(WalletText());
    m_cashText->SetText(BalanceText());
    if (!TavrosiPPCardHandler::IsNormalWallet()) return;
    for (UIPPPackage* row : m_pps) row->FillTexts();
    // The line that Show starts the ticker on.
    if (const std::vector<std::string> lines = TickerLines(); !lines.empty())
        m_ticker->m_text->SetText(lines[0]);
}

std::string UIPPWalletHandler::WalletText() const {
    const PaymentMethod& method = PaymentMethodHandler::I().Method();
    return Localised("MENU_CASHOUT_WALLET_TEXT",
                     m_currency == Currency::Pearl ? method._wallet1 : method._wallet2);
}

std::string UIPPWalletHandler::BalanceText() const {
    const std::string balance = Format("{0:0.00}", TavrosiDumbrelUserData::GetCarats(m_currency));
    return Localised("MENU_WALLET_CASH_FORMAT", balance, UIPPText::Code());
}

void UIPPWalletHandler::UpdateAmounts() {
    if (TavrosiPPCardHandler::IsNormalWallet()) {
        for (UIPPPackage* row : m_pps) row->UpdateAmount();
    } else {
        ListWithdrawals();
    }
    m_cashText->SetText(BalanceText());
    // A visible ticker keeps the line it is on. Only a hidden bar is looked at again, so that it
    // appears once there is something to say.
    if (!m_tickerBar->IsActive()) UpdateTickerText();
}

/// A row's refresh may end a stage and so come back here: the rows are reached by index throughout.
void UIPPWalletHandler::ListWithdrawals() {
    // The first row supplies the save text for every id, so m_pps must hold at least one row even
    // when nothing is pending.
    const std::string saveText = m_pps.front()->GetSaveText();
    const int issued = Withdrawals(TavrosiPPCardHandler::CurrWallet).GetAmountID();
    std::size_t shown = 0;
    for (int id = 0; id < issued; ++id) {
        const RedeemStage stage = TavrosiDumbrelUserData::GetStage(saveText, id);
        // Only the remaining stages take a row, in id order. With four ids issued and 0 and 2
        // redeemed, ids 1 and 3 go to rows 0 and 1, and the loop at the end hides the rest.
        if (stage == RedeemStage::Available || stage == RedeemStage::Redeemed) continue;
        if (shown == m_pps.size()) AddRow();
        // This refers to the row itself, not to its slot in m_pps, so it stays valid if a nested
        // call adds rows and the vector moves its storage.
        UIPPPackage& row = *m_pps[shown++];
        row.m_id = id;
        row.Owner().SetActive(true);
        row.UpdateAmount();
    }
    for (; shown < m_pps.size(); ++shown) m_pps[shown]->Owner().SetActive(false);
}

void UIPPWalletHandler::AddRow() {
    Node& node = Instantiate(m_rowPrefab, *m_pps.front()->Owner().Parent());
    m_pps.emplace_back(node.Get<UIPPPackage>())->SetUp(*m_ui);
    for (Button* button : node.GetAllInChildren<Button>()) m_ui->AddButton(*button);
}

void UIPPWalletHandler::UpdateTickerText() {
    const std::vector<std::string> lines = TickerLines();
    m_tickerBar->SetActive(!lines.empty());
    if (!lines.empty()) m_ticker->SetText(lines[m_nextLine++ % lines.size()]);
}

std::vector<std::string> UIPPWalletHandler::TickerLines() const {
    std::vector<std::string> lines = Deliveries::TickerLines();
    if (!lines.empty()) return lines;
    for (const UIPPPackage* row : m_pps) {
        // Rows that ListWithdrawals has hidden still hold an old id, so they are left out.
        if (!row->Owner().IsActive()) continue;
        lines.push_back(Localised("MENU_TICKER_OFFER_FORMAT", row->GetValueText(), row->GetPrizeText()));
    }
    return lines;
}

}  // namespace vidovaro
