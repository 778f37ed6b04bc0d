/*
 * Leads a withdrawal from the button press to its answer. Request locks the view and opens the
 * dialog; a cancel, an answer or the end of a failed transfer unlocks it. The item callbacks let
 * the base class do its part first and touch the view only while it is showing.
 */
#include "prizes/wallet/withdraw_page.h"

#include "engine/ui/button.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/wallet/withdraw_handler.h"

namespace vidovaro {

void WithdrawPage::OnCreate() {
    TavrosiRedeemEntityPage::OnCreate();
    m_withdrawHandler->SetUp(*this);
}

void WithdrawPage::OnItemRedeemed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemed(item);
    if (!m_withdrawHandler->IsShowing()) return;
    // Before the view gives the item the next withdrawal's id.
    AnnounceOrder(item);
    m_withdrawHandler->OnCashOutProcess(true);
}

void WithdrawPage::OnItemRedeemFailed(TavrosiPackageEntity& item) {
    TavrosiRedeemEntityPage::OnItemRedeemFailed(item);
    if (m_withdrawHandler->IsShowing()) m_withdrawHandler->OnCashOutProcess(false);
}

void WithdrawPage::TransferFailedEnd(TavrosiPackageEntity& /*item*/) {
    if (m_withdrawHandler->IsShowing()) m_withdrawHandler->OrderEnded();
    UpdateAmounts();
}

void WithdrawPage::UpdateAmounts() {
    if (m_withdrawHandler->IsShowing()) m_withdrawHandler->UpdateAmounts();
}

bool WithdrawPage::OnWalletButtonClicked(Button& button) {
    if (IsName(button, "PPWithdrawButton")) {
        TavrosiPackageEntity& next = *m_withdrawHandler->m_packageNode;
        // The next withdrawal needs only an amount above zero, while a row decides through its own
        // CanRedeem.
        Request(next, next.GetCurrAmount() > 0);
    } else if (IsName(button, "PPRedeemButton")) {
        // The row is found by climbing from the button through its parents, so one button name
        // serves all rows. A press outside any row does nothing but still counts as handled.
        if (auto* item = button.Owner().GetInParents<UIPPPackage>()) Request(*item, item->CanRedeem());
    } else if (IsName(button, "AmberCaratsButton1") || IsName(button, "AmberCaratsButton2")) {
        SayNotEnoughCash();
    } else if (IsName(button, "SendReviewExitButton")) {
        CancelRequest();
    } else if (IsName(button, "SendReviewButton")) {
        // A withdrawal is answered at once, so the view is left as its answer left it.
        m_sendReveiwHandler->SendReview(*this);
    } else {
        return OnStageButtonClicked(button);
    }
    return true;
}

bool WithdrawPage::CancelRequest() {
    // With no dialog open the view's input is left alone, and the caller learns that there was
    // nothing to close.
    if (!m_sendReveiwHandler->IsShowing()) return false;
    m_sendReveiwHandler->Hide();
    m_withdrawHandler->EnableInteractable();
    return true;
}

void WithdrawPage::Request(TavrosiPackageEntity& item, bool affordable) {
    // Refused before the view is locked, so a press that cannot be afforded leaves the buttons
    // working.
    if (!affordable) return SayNotEnoughCash();
    m_withdrawHandler->DisableInteractable();
    m_sendReveiwHandler->Show(item);
}

}  // namespace vidovaro
