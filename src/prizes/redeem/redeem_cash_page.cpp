/*
 * Runs the page that holds two wallets, the 24-hour exchange panel that can lie over one of them,
 * and the review panel. Opening leaves the currency and the exchange flag in static fields, from
 * which OnEnable picks the wallet that later calls work on. A request goes from its button through
 * a balance check to the review and is then submitted; the outcome comes back through the OnItem
 * methods. Whichever panel is in front should be the one that takes input.
 */
#include "prizes/redeem/redeem_cash_page.h"

#include <algorithm>
#include <utility>

#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/pages/all_ui_handler.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/redeem/exchange_panel.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/wallet/wallet_handler.h"

namespace vidovaro {
namespace {

// Matched against the name of the button's node, so renaming a node in the scene breaks its exit.
constexpr std::string_view kExitButtons[] = {"ExitButton", "NoThanksButton", "TipsGotItButton",
                                             "WalletExitButton", "OrderRequestExitButton"};

// Both fields are set before the menu is opened, because OnEnable reads them. Each opening sets
// the flag anew, so an earlier exchange does not carry over to a wallet.
void Open(Currency currency, bool onExchange) {
    TavrosiRedeemEntityPage::_currency = NameOf(currency);
    TavrosiRedeemEntityPage::_2hExchange = onExchange;
    TavrosiAllUIHandler::I->GotoMenu(typeid(TavrosiRedeemCashPage), false, false);
}

}  // namespace

void TavrosiRedeemCashPage::OpenWallet(Currency currency) {
    Open(currency, false);
}

void TavrosiRedeemCashPage::OpenExchange() {
    Open(Currency::Pearl, true);
}

void TavrosiRedeemCashPage::OnCreate() {
    TavrosiRedeemEntityPage::OnCreate();
    m_ppWaletHandler->SetUp(*this);
    m_amWaletHandler->SetUp(*this);
    m_24ExchangeHandler->SetUp(*this);
}

void TavrosiRedeemCashPage::OnStart() {
    m_helper.AddMenu(typeid(UIPPAdd));
}

void TavrosiRedeemCashPage::OnEnable() {
    UIPopUp::I().HidePopUp();
    m_ppWaletHandler->Hide();
    m_amWaletHandler->Hide();
    m_24ExchangeHandler->Hide();
    m_sendReveiwHandler->Hide();
    HideWaitingIcon();

    // Any currency name other than Pearl's leads to the second wallet.
    m_waletHandler = _currency == NameOf(Currency::Pearl) ? m_ppWaletHandler : m_amWaletHandler;
    m_waletHandler->Show();
    // An order of this wallet that ran out while it was not shown has already been refunded; say so now.
    if (ItemOrder::TakeRunOutNotices(NameOf(m_waletHandler->m_currency)))
        TavrosiRedeemEntityPage::OnItemOrderEnd(false);
    if (!_2hExchange) return;
    m_24ExchangeHandler->Show();
    // The wallet stays visible beneath the exchange panel but must not take its clicks.
    m_waletHandler->DisableInteractable();
}

void TavrosiRedeemCashPage::FillTexts() {
    m_ppWaletHandler->FillTexts();
    m_amWaletHandler->FillTexts();
    m_24ExchangeHandler->FillTexts();
}

void TavrosiRedeemCashPage::OnFrame() {
    TavrosiRedeemEntityPage::OnFrame();
    // The flag is cleared before the refresh, so a refund made during it sets the flag again and
    // is shown in the next frame. Several refunds within one frame cost one refresh.
    if (std::exchange(_isDirty, false)) UpdateAmounts();
}

void TavrosiRedeemCashPage::OnButtonClicked(Button& button) {
    if (IsWaiting()) return;
    TavrosiRedeemEntityPage::OnButtonClicked(button);
    const std::string& name = button.Owner().Name();
    if (std::ranges::count(kExitButtons, name)) {
        Exit();
    } else if (name == "RequirementExitButton") {
        m_waletHandler->EnableInteractable();
    } else if (name == "SendReviewExitButton") {
        CancelRequest();
    } else if (name == "PPCashOutButton") {
        m_24ExchangeHandler->CashOutProcess();
    } else if (name == "PPExchangeButton") {
        RequestExchange();
    } else if (name == "AmberCaratsButton1" || name == "AmberCaratsButton2") {
        SayNotEnoughCash();
    } else if (name == "PPRedeemButton") {
        // The item is the package found among the button's parents; without one the click does
        // nothing.
        if (auto* item = button.Owner().GetInParents<UIPPPackage>()) RequestItem(*item);
    } else if (name == "SendReviewButton") {
        SubmitRequest();
    } else {
        // Names not known here are left to the buttons of the stage widgets.
        OnStageButtonClicked(button);
    }
}

void TavrosiRedeemCashPage::OnBackButtonDown() {
    if (IsWaiting()) return;
    TavrosiRedeemEntityPage::OnBackButtonDown();
    // Going back closes an open review first, and leaves the page only when there is none.
    m_sendReveiwHandler->IsShowing() ? CancelRequest() : Exit();
}

void TavrosiRedeemCashPage::RequestItem(TavrosiPackageEntity& item) {
    // Checked before the wallet is disabled, so a refused request leaves its buttons working.
    if (!item.CanRedeem()) return SayNotEnoughCash();
    m_waletHandler->DisableInteractable();
    m_sendReveiwHandler->Show(item);
}

void TavrosiRedeemCashPage::RequestExchange() {
    if (!m_24ExchangeHandler->IsOpen()) return;
    TavrosiPackageEntity& item = *m_24ExchangeHandler->m_packageNode;
    // The exchange takes the whole balance, so it asks only for more than 0 and not for the target
    // amount, as CanRedeem would.
    if (item.GetCurrAmount() <= 0) return SayNotEnoughCash();
    m_24ExchangeHandler->DisableInteractable();
    m_sendReveiwHandler->Show(item);
}

void TavrosiRedeemCashPage::SubmitRequest() {
    // With no exchange panel showing, there is no cash-out state to set and the method ends here.
    if (!m_sendReveiwHandler->SendReview(*this) || !m_24ExchangeHandler->IsShowing()) return;
    m_24ExchangeHandler->SetState(PPWinRealHandler::State::Cashout);
    m_24ExchangeHandler->EnableInteractable();
}

void TavrosiRedeemCashPage::CancelRequest() {
    m_sendReveiwHandler->Hide();
    EnableFrontPanel();
}

// While the exchange panel is showing, only it is enabled; enabling the wallet would let clicks
// through to the items beneath.
void TavrosiRedeemCashPage::EnableFrontPanel() {
    m_24ExchangeHandler->IsShowing() ? m_24ExchangeHandler->EnableInteractable()
                                     : m_waletHandler->EnableInteractable();
}

void TavrosiRedeemCashPage::OnItemRedeemed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemed(item);
    // The exchange panel reports its own outcome, so the wallet is neither shown again nor the
    // order announced.
    if (m_24ExchangeHandler->IsShowing()) return m_24ExchangeHandler->OnCashOutProcess(true);
    m_waletHandler->Show();
    AnnounceOrder(item);
}

void TavrosiRedeemCashPage::OnItemRedeemFailed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemFailed(item);
    m_24ExchangeHandler->IsShowing() ? m_24ExchangeHandler->OnCashOutProcess(false) : m_waletHandler->Show();
}

// OnEnable calls the base version directly, so a notice given on opening does not touch which
// panel is enabled.
void TavrosiRedeemCashPage::OnItemOrderEnd(bool success) {
    EnableFrontPanel();
    TavrosiRedeemEntityPage::OnItemOrderEnd(success);
}

void TavrosiRedeemCashPage::TransferFailedEnd(TavrosiPackageEntity& item) {
    // An item of the wallet beneath the panel may end too, and that opens no exchange.
    if (item.Is24HExchangeEvent()) m_24ExchangeHandler->OrderEnded();
    UpdateAmounts();
}

void TavrosiRedeemCashPage::UpdateAmounts() {
    // The wallet is refreshed even under the exchange panel, since its items and balance may have
    // changed too.
    m_waletHandler->UpdateAmounts();
    if (m_24ExchangeHandler->IsShowing()) m_24ExchangeHandler->UpdateAmount();
}

}  // namespace vidovaro
