/*
 * Plays tickets one after another as a chain of coroutines. PlayTickets awaits ScratchTarget for
 * the ball, then ScratchPrizes for the fields, which awaits Reveal for each field whose OnUpdate
 * returns true; then it idles until a new ticket makes the turn unfinished. A stored ticket goes
 * on where it stopped, since steps already done are skipped. Each step first waits while the
 * wallet view is showing, and a win is promised before the popup shows it.
 */
#include "engine/core/prefs.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/sound/sound_manager.h"
#include "game/tutorial/tut_page.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/ticket_nodes.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pending_cash.h"
#include "prizes/wallet/withdraw_handler.h"

namespace vidovaro {
namespace {

constexpr float kSettleSeconds = 0.15f;
constexpr float kRevealSeconds = 0.25f;
constexpr float kMatchSeconds = 0.35f;
/// Scratching this share of the ball shows that the hint was understood.
constexpr float kHintShare = 0.01f;

/// The tutorial, the first time that it is asked for the hint of that key.
TUTHandler* TutorialOnce(std::string_view shownKey) {
    // Without a tutorial page the key is not stored, so the hint can still come later.
    if (!TavrosiTUTPage::I || Prefs::GetBool(shownKey)) return nullptr;
    Prefs::SetBool(shownKey, true);
    return TavrosiTUTPage::I->m_handler;
}

void HintAtTarget(Node& ball) {
    if (TUTHandler* tutorial = TutorialOnce("TUT_SCRATCH_TARGET_SHOWN"))
        tutorial->ShowClickButtonWithText(ball, Localised("MENU_LOTTERY_TARGET_HINT"));
}

void HintAtPrizes() {
    constexpr Vec2 kHandOffset{50, 0};
    constexpr float kPointingRight = -90;
    if (TUTHandler* tutorial = TutorialOnce("TUT_SCRATCH_NUMBER_SHOWN"))
        tutorial->ShowBarAndClick(Localised("MENU_LOTTERY_NUMBER_HINT"), kHandOffset, {1, 1}, kPointingRight);
}

}  // namespace

bool TavrosiLottPage::IsWalletShowing() const {
    return m_withdrawHandler->IsShowing();
}

Routine TavrosiLottPage::PlayTickets() {
    for (;;) {
        co_await Seconds(kSettleSeconds);
        if (!m_targetNode->IsScratched()) co_await ScratchTarget();
        if (!IsTurnFinished()) co_await ScratchPrizes();
        while (IsTurnFinished()) co_await NextFrame();
    }
}

Routine TavrosiLottPage::ScratchTarget() {
    m_isDiry = true;
    EraserImage& surface = m_targetNode->Surface();
    // Cover art may be open in places from the start, so the hint goes by the difference: from
    // 0.20 it is hidden at 0.22, not at once.
    const float untouched = surface.GetErasePercentage();
    while (IsWalletShowing()) co_await NextFrame();
    HintAtTarget(surface.Owner());
    while (!m_targetNode->OnUpdate()) {
        co_await NextFrame();
        if (surface.GetErasePercentage() - untouched >= kHintShare) HideTutorial();
    }
    m_targetNode->SetScratchFinished();
    Haptics::Success();
    TavrosiSoundManager::Play("reel_stop");
    UpdateStatus();
}

Routine TavrosiLottPage::ScratchPrizes() {
    m_isDiry = true;
    while (IsWalletShowing()) co_await NextFrame();
    HintAtPrizes();
    while (!IsTurnFinished()) {
        for (TavrosiLottPrizeNode* field : m_prizeNodes) {
            // Reveals run one by one: while this one waits, the other fields are not polled.
            if (field->OnUpdate()) co_await Reveal(*field);
        }
        co_await NextFrame();
    }
    UpdateStatus();
}

Routine TavrosiLottPage::Reveal(TavrosiLottPrizeNode& field) {
    using TavrosiPPCardHandler::_Pearl;

    HideTutorial();
    while (IsWalletShowing()) co_await NextFrame();
    // A false from SetScratchFinished makes this null, and null marks a losing field from here on.
    const BonusProbability* won = field.SetScratchFinished() ? field.GetBonusProbability() : nullptr;
    // In the frame that stores the field as scratched, so that the win is neither lost nor paid twice.
    if (won) m_promisedWin = PromiseCash(Wallet::Lottery, _Pearl, won->m_bonus, won->GetPPEventName());
    won ? Haptics::Success() : Haptics::Failure();
    TavrosiSoundManager::Play(won ? "win_coins" : "reel_stop");
    co_await Seconds(kRevealSeconds);
    if (!won) co_return;

    // A win has waited 0.25 + 0.35 = 0.6 seconds when the popup opens; a losing field has returned
    // after 0.25.
    co_await Seconds(kMatchSeconds);
    UIPPAdd::ShowPromised(m_promisedWin, _Pearl, won->GetPPEventName());
    while (UIPPAdd::IsShowing()) co_await NextFrame();
    UpdateAmounts();
}

}  // namespace vidovaro
