/*
 * Runs the puzzle's wallet page on top of WithdrawPage and keeps the puzzle's stored flag and
 * count. Enable makes a wallet current before the base page comes up, then opens the withdraw view
 * with input on; Close sets the current wallet back to Normal. Balance reads in between therefore
 * depend on this page's choice. Presses pass the waiting and tutorial checks, go to the base
 * class, and are then told apart by button name; names without a branch here end in
 * OnWalletButtonClicked.
 */
#include "prizes/puzzle/puzzle_redeem_page.h"

#include "game/player/stored_count.h"
#include "game/tutorial/tut_page.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/withdraw_handler.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {
namespace {

constexpr StoredCount kPuzzles{TavrosiPuzzleRedeemPage::PUZZLE_COUNT};

}  // namespace

bool TavrosiPuzzleRedeemPage::IsPuzzleStarted() {
    return Prefs::GetBool(PUZZLE_STARTED);
}

void TavrosiPuzzleRedeemPage::SetPuzzleStarted() {
    Prefs::SetBool(PUZZLE_STARTED, true);
}

int TavrosiPuzzleRedeemPage::GetPuzzleCount() {
    return kPuzzles.Get();
}

void TavrosiPuzzleRedeemPage::IncreasePuzzleCount() {
    kPuzzles.Add(1);
}

void TavrosiPuzzleRedeemPage::EnableScratch() {
    m_withdrawHandler->DisableInteractable();
}

void TavrosiPuzzleRedeemPage::EnableWallet() {
    m_withdrawHandler->EnableInteractable();
}

void TavrosiPuzzleRedeemPage::OnStart() {
    m_helper.AddMenu(typeid(UIPPAdd));
    m_helper.AddMenu(typeid(UIShowingIAd));
    m_helper.AddMenu(typeid(TavrosiRedeemCashPage));
}

void TavrosiPuzzleRedeemPage::Enable(bool enable) {
    // Before the page shows, as its parts read the current wallet when they do.
    if (enable) TavrosiPPCardHandler::CurrWallet = VidovaroGameManager::I ? Wallet::Puzzle : Wallet::Normal;
    WithdrawPage::Enable(enable);
    // Disabling stops at the base class and leaves CurrWallet alone; Close is where this page
    // resets it.
    if (!enable) return;
    HideWaitingIcon();
    m_withdrawHandler->Show();
    EnableWallet();
}

bool TavrosiPuzzleRedeemPage::RefusesPress(const Button& button) const {
    return IsWaiting() || !CanPassTutorialGate(button);
}

void TavrosiPuzzleRedeemPage::OnButtonClicked(Button& button) {
    // The order matters: PassesTutorialGate is asked only once RefusesPress has let the press
    // through, so a press made while waiting never reaches it.
    if (RefusesPress(button) || !PassesTutorialGate(button)) return;
    WithdrawPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton") || IsName(button, "WalletExitButton")) {
        Close();
    } else if (IsName(button, "ScratchWithDrawButton")) {
        // The order request's exit switches input off as it hides the view, so showing the view
        // again must be paired with EnableWallet.
        m_withdrawHandler->Show();
        EnableWallet();
    } else if (IsName(button, "NoThanksButton") || IsName(button, "TipsGotItButton")) {
        Exit();
    } else if (IsName(button, "OrderRequestExitButton")) {
        EnableScratch();
        m_withdrawHandler->Hide();
    } else {
        OnWalletButtonClicked(button);
    }
}

void TavrosiPuzzleRedeemPage::Close() {
    Dismiss();
    TavrosiPPCardHandler::CurrWallet = Wallet::Normal;
    HideTutorial();
}

}  // namespace vidovaro
