/*
 * Runs the puzzle page, where videos or coins become pieces and a full board becomes a payout.
 * Both ways to a piece meet in GrantPiece, which stores it and then starts the reveal. The counts
 * live in storage, so the page reads them again when it is enabled and polls the video count each
 * frame outside a reveal. Withdraw leads through the payout popup, if one opens, to the redeem
 * page.
 */
#include "prizes/puzzle/get_puzzle_page.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/animation/idle_motions.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "game/player/stored_count.h"
#include "game/tutorial/tut_page.h"
#include "game/video/base_game_manager.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/puzzle/piece_effects.h"
#include "prizes/puzzle/puzzle_board.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/prize.h"
#include "prizes/rules/pending_cash.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/wallet_video.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {
namespace {

using Board = TavrosiPuzzleBoardHandler;
using TavrosiPPCardHandler::_Pearl;

constexpr StoredCount kVideos{TavrosiGetPuzzlePage::ADS_COUNT};
constexpr const char* kPayoutEvent = "PuzzlePP";
// Longer than the one second over which the glow fades, so it keeps full strength for the first
// half second.
constexpr float kGlowFadeSeconds = 1.5f;

}  // namespace

int TavrosiGetPuzzlePage::GetAdsCount() {
    return kVideos.Get();
}

int TavrosiGetPuzzlePage::IncreaseAdsCount() {
    kVideos.Add(1);
    return kVideos.Get();
}

void TavrosiGetPuzzlePage::ResetAdsCount() {
    kVideos.Set(0);
}

void TavrosiGetPuzzlePage::OnCreate() {
    TavrosiUIPage::OnCreate();
    m_adsDescText->SetText(Localised("MENU_PUZZLE_VIDEOS_FORMAT", ADS_PER_PUZZLE));
}

void TavrosiGetPuzzlePage::OnStart() {
    m_helper.AddMenu(typeid(UIPPAdd));
    m_helper.AddMenu(typeid(UIShowingIAd));
    m_helper.AddMenu(typeid(TavrosiPuzzleRedeemPage));
}

void TavrosiGetPuzzlePage::OnEnable() {
    // A glow cut short when the page closed must not reappear with it.
    m_glowEffect->ResetMe();
    UpdateStatus();
}

bool TavrosiGetPuzzlePage::CanBuyPiece() const {
    return CanAfford(TavrosiGameUserData::GetCoins(), PIECE_PRICE);
}

void TavrosiGetPuzzlePage::OnFrame() {
    TavrosiUIPage::OnFrame();
    // Coins come and go on other pages too.
    if (m_pieceLock) m_pieceLock->SetActive(!CanBuyPiece());
    // The full count stays up while its piece is announced.
    if (!IsRoutineRunning(m_reveal)) UpdateAdsProgress();
}

void TavrosiGetPuzzlePage::UpdateAdsProgress() {
    const int count = GetAdsCount();
    // m_adsCount starts empty, which differs from every number, so the first pass writes the text
    // even for a count of 0. After that the text is rebuilt only when the count changes.
    if (std::exchange(m_adsCount, count) != count)
        m_adsProgressText->SetText(Format("{0}/{1}", count, ADS_PER_PUZZLE));
}

void TavrosiGetPuzzlePage::FillTexts() {
    ShowCounts(Board::GetUnlockedCount());
    // Written without consulting m_adsCount, so the label is refreshed even when the number is the
    // same.
    m_adsProgressText->SetText(Format("{0}/{1}", GetAdsCount(), ADS_PER_PUZZLE));
}

void TavrosiGetPuzzlePage::ShowCounts(int unlocked) {
    m_piecesText->SetText(Format("{0}/{1}", unlocked, Board::BOARD_LENGTH));
    m_payoutText->SetText(UIPPText::GetCurrencySymbolText(PAYOUT));
}

void TavrosiGetPuzzlePage::UpdateStatus() {
    const int unlocked = Board::GetUnlockedCount();
    const bool isFull = unlocked == Board::BOARD_LENGTH;
    m_boardHandler->UpdateStatus();
    ShowCounts(unlocked);
    // The cast keeps the division from being done in integers: 9 of 36 pieces fill 0.25 of the
    // meter, not 0.
    m_piecesMeter->fillAmount = static_cast<float>(unlocked) / Board::BOARD_LENGTH;
    m_pieceOffers->SetActive(!isFull);
    m_completeNotice->SetActive(isFull);
    m_withDrawBehaviour->SetEnabled(isFull);
    m_withDrawLock->SetActive(!isFull);
}

bool TavrosiGetPuzzlePage::RefusesPress(const Button& button) const {
    return UIPopUp::I().IsShowing() || IsWaitingForVideo() || !CanPassTutorialGate(button);
}

void TavrosiGetPuzzlePage::OnButtonClicked(Button& button) {
    if (RefusesPress(button) || !PassesTutorialGate(button)) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton") || IsName(button, "WalletExitButton")) {
        Dismiss();
    } else if (IsName(button, "PuzzlePieceButton")) {
        BuyPiece();
    } else if (IsName(button, "PPRedeemWatchButton")) {
        WatchWalletVideo(*this, button, [this](bool success) { OnRewared(success); });
    } else if (IsName(button, "WithDrawNowButton")) {
        Withdraw();
    }
}

void TavrosiGetPuzzlePage::OnRewared(bool success) {
    // The count is not raised here, so the video must already have been counted by the time this
    // runs. A first or second video therefore ends here, and the third goes on to the piece.
    if (!success || !IsPieceEarned()) return;
    ResetAdsCount();
    GrantPiece(false);
}

void TavrosiGetPuzzlePage::BuyPiece() {
    // Checked again at the press, because m_pieceLock only displays the state and may be unset.
    if (!CanBuyPiece()) return UIPopUp::I().ShowFor(*this, Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    TavrosiGameUserData::RemoveCoins(PIECE_PRICE);
    GrantPiece(true);
}

void TavrosiGetPuzzlePage::GrantPiece(bool guaranteedNew) {
    StopAllRoutines();
    // The draw is an argument, so the piece is stored before the routine exists, in the same call
    // that took the coins or videos. Stopping the reveal later loses only the show.
    m_reveal = StartRoutine(OnShowPuzzleGet(Board::UnlockRandomNode(guaranteedNew)));
}

Routine TavrosiGetPuzzlePage::OnShowPuzzleGet(int index) {
    // The piece is already stored, so the board is redrawn before the glow points at it.
    UpdateStatus();
    m_glowEffect->Glow();
    // An index without an item leaves the glow where it was.
    if (const TavrosiPuzzleBoardItem* item = m_boardHandler->GetNodeItem(index))
        m_glowEffect->Owner().SetWorldPosition(item->Owner().WorldPosition());
    AnnouncePiece(*this);
    while (UIPopUp::I().IsShowing()) co_await NextFrame();
    m_glowEffect->Stop(kGlowFadeSeconds);
}

void TavrosiGetPuzzlePage::Withdraw() {
    if (!Board::IsAllPiecesUnlocked())
        return UIPopUp::I().ShowFor(*this, Localised("MENU_PUZZLE_INCOMPLETE_TEXT"));
    StartRoutine(OnRedeem());
}

Routine TavrosiGetPuzzlePage::OnRedeem() {
    if (!TavrosiPuzzleRedeemPage::IsPuzzleStarted()) {
        // Marked before paying, so a later withdrawal skips the payout and goes on to the redeem
        // page.
        TavrosiPuzzleRedeemPage::SetPuzzleStarted();
        // Must precede ShowPromised, which delivers into the current wallet.
        TavrosiPPCardHandler::CurrWallet = Wallet::Puzzle;
        UIPPAdd::ShowPromised(PromiseCash(Wallet::Puzzle, _Pearl, PAYOUT, kPayoutEvent), _Pearl,
                              kPayoutEvent);
    }
    while (UIPPAdd::IsShowing()) co_await NextFrame();
    EnablePage<TavrosiPuzzleRedeemPage>();
    Dismiss();
}

}  // namespace vidovaro
