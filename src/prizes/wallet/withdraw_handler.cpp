/*
 * Joins the item for the next withdrawal to the list of those in progress, both driven by the
 * current wallet's counter in Withdrawals. A successful cash-out advances the counter, and the
 * refresh moves the item on.
 */
#include "prizes/wallet/withdraw_handler.h"

#include "prizes/redeem/package_entity.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/wallet_handler.h"
#include "prizes/wallet/withdrawals.h"

namespace vidovaro {

void WithdrawHandler::SetUp(TavrosiRedeemEntityPage& page) {
    m_packageNode->SetUp(page);
    m_walletHandler->SetUp(page);
}

void WithdrawHandler::Show() {
    Owner().SetActive(true);
    m_walletHandler->Show();
    EnableInteractable();
    UpdateAmounts();
}

void WithdrawHandler::UpdateAmounts() {
    m_packageNode->m_id = Withdrawals(TavrosiPPCardHandler::CurrWallet).GetAmountID();
    m_packageNode->UpdateAmount();
    m_walletHandler->UpdateAmounts();
}

void WithdrawHandler::OnCashOutProcess(bool success) {
    // Undoes the lock that the page set for the request, after a failure too.
    EnableInteractable();
    if (!success) return;
    // Must precede the refresh, which reads the counter: when it goes from 3 to 4, the item takes
    // id 4 and the list looks through 0 to 3.
    Withdrawals(TavrosiPPCardHandler::CurrWallet).IncreaseAmountID();
    UpdateAmounts();
}

void WithdrawHandler::EnableInteractable() {
    SetInteractive(*m_canvasGroup, true);
    m_walletHandler->EnableInteractable();
}

void WithdrawHandler::DisableInteractable() {
    SetInteractive(*m_canvasGroup, false);
    m_walletHandler->DisableInteractable();
}

}  // namespace vidovaro
