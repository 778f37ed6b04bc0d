/*
 * Drives the dialog that exchanges the whole Pearl balance. Show reads the balance and target and
 * resets the texts, then OnFrame keeps the countdown, button and condition lines current. Which
 * bar is visible follows from the package item's stage first and the stored state second.
 * CashOutProcess records the amount and hands the request to the page's review handler,
 * OnCashOutProcess takes the result, and OrderEnded returns the panel to Cashout. SetUp must run
 * before the rest, as it supplies the page that requests and messages go through.
 */
#include "prizes/redeem/exchange_panel.h"

#include "engine/core/prefs.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/redeem/exchange_entry.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/wallet_handler.h"

namespace vidovaro {
namespace {

constexpr std::string_view kStateKey = "24HEX_STATE";
constexpr std::string_view kAmountKey = "ZUP_QZ_24H_EX_PP_AMOUNT";
constexpr std::string_view kCountdownKey = "ZUP_QZ_24H_EX_PP_TIME_0011";
constexpr std::chrono::hours kCountdown{24};
constexpr float kFallbackTarget = 200;

std::string EarnedText(float balance) {
    return Localised("MENU_24H_EARNED_FORMAT", UIPPText::GetCaratsText(balance));
}

}  // namespace

float PPWinRealHandler::Get24hAmount() {
    return std::max(0.0f, Prefs::GetFloat(kAmountKey));
}

void PPWinRealHandler::Set24hAmount(float amount) {
    Prefs::SetFloat(kAmountKey, amount);
}

DateTime PPWinRealHandler::Get24hDateTime() {
    return TavrosiDumbrelUserData::StartDateAt(kCountdownKey);
}

void PPWinRealHandler::SetUp(TavrosiRedeemEntityPage& cashPage) {
    m_ui = cashPage;
    m_packageNode->SetUp(cashPage);
}

void PPWinRealHandler::Show() {
    Owner().SetActive(true);
    EnableInteractable();
    const float balance = m_packageNode->GetCurrAmount();
    const float target = TavrosiPPCardHandler::GetTargetAmount(NameOf(Currency::Pearl), 0, kFallbackTarget);
    // Compared here once per showing; OnFrame only reads the result.
    m_reachedTarget = balance >= target;
    m_neededText = Localised("MENU_24H_NEEDED_FORMAT", UIPPText::Sym(), target);
    // Forgetting what was shown makes ShowConditions write its lines again, even if the exchange
    // is as open or closed as last time.
    m_shownOpen.reset();
    m_orderGotText->SetText(EarnedText(balance));
    m_timeFormat = Localised("MENU_24H_TIME_FORMAT");
    m_startDateTime.reset();
    UpdateStatus();
    // Run at once so that the button and the condition lines are right without waiting for the
    // next frame.
    OnFrame();
}

void PPWinRealHandler::OnFrame() {
    // The request dialog, a little smaller, would leave this one's ribbon and edges in sight around it.
    m_canvasGroup->alpha = m_ui && m_ui->m_sendReveiwHandler->IsShowing() ? 0 : 1;
    // Once the time is over it stays over and the clock is no longer asked. Until then the start
    // date is read once per showing, which spares a look into the store on each frame.
    if (ServerTimeKnown() && !m_isTimeOver) {
        if (!m_startDateTime) m_startDateTime = Get24hDateTime();
        // A start 20 hours ago leaves 4 hours; one 25 hours ago gives minus 1 hour, which ends the
        // wait. Exactly zero does not end it yet.
        m_timeLeft = kCountdown - (ServerNow() - *m_startDateTime);
        m_isTimeOver = m_timeLeft < TimeSpan::zero();
    }
    m_exchangeButton->SetInteractable(IsOpen());
    m_lightEffect->SetActive(IsOpen());
    ShowConditions();
}

void PPWinRealHandler::ShowConditions() {
    // An empty optional equals neither true nor false, so the first call after Show always writes
    // the lines.
    if (m_shownOpen != IsOpen()) {
        m_shownOpen = IsOpen();
        m_opensText->SetText(Localised(IsOpen() ? "MENU_24H_OPEN_TEXT" : "MENU_24H_OPENS_TEXT"));
        // How to open it without waiting says nothing once it is open.
        m_neededCaratsText->SetText(IsOpen() ? Localised("MENU_24H_OPEN_HINT_TEXT") : m_neededText);
        m_countdown = {};  // The label no longer shows what the countdown last wrote.
        if (IsOpen()) m_timeLeftText->SetText(Localised("MENU_24H_OPEN_NOW_TEXT"));
    }
    if (IsOpen()) return;
    if (!ServerTimeKnown()) return m_countdown.ShowUnknown(*m_timeLeftText);
    m_countdown.Show(*m_timeLeftText, m_timeFormat, m_timeLeft);
}

/// The item's own stage decides whether an exchange is under way, so no stored state can strand one.
PPWinRealHandler::State PPWinRealHandler::ReadState() const {
    if (m_packageNode->IsDirty()) return State::Process;
    const auto stored = static_cast<State>(Prefs::GetInt(kStateKey));
    // A stored Process with an item that is available again counts as Cashout, so the next
    // exchange can be made. A missing value reads as 0, which is Wait, and so do Fill and unknown
    // numbers.
    return stored == State::Cashout || stored == State::Process ? State::Cashout : State::Wait;
}

void PPWinRealHandler::SetState(State state) {
    // The number stored is the position in the enum, with Cashout as 2 and Process as 3, so
    // reordering State would change the meaning of values already saved.
    Prefs::SetInt(kStateKey, static_cast<int>(state));
    // The state is read back rather than passed on: after SetState(State::Process) the process bar
    // shows only if the package's item has left Available, and the cash-out bar shows otherwise.
    UpdateStatus();
}

void PPWinRealHandler::UpdateStatus() {
    const State state = ReadState();
    m_waitBar->SetActive(state == State::Wait);
    m_cashoutBar->SetActive(state == State::Cashout);
    m_processBar->SetActive(state == State::Process);
    UpdateAmount();
    m_targetCaratsText->SetText(UIPPText::GetCaratsText(Get24hAmount()));
}

void PPWinRealHandler::UpdateAmount() {
    // The package goes first because ShowOffer takes its texts from it.
    m_packageNode->UpdateAmount();
    m_processingIcon->SetActive(!m_packageNode->IsTransferFailed());
    ShowOffer();
}

void PPWinRealHandler::FillTexts() {
    m_packageNode->FillTexts();
    ShowOffer();
    m_targetCaratsText->SetText(UIPPText::GetCaratsText(Get24hAmount()));
    m_orderGotText->SetText(EarnedText(m_packageNode->GetCurrAmount()));
}

void PPWinRealHandler::ShowOffer() {
    m_balanceText->SetText(m_packageNode->GetValueText());
    m_prizeText->SetText(Localised("MENU_SENDREVIEW_PRIZE_TEXT", m_packageNode->GetPrizeText()));
    m_termsText->SetText(m_packageNode->GetTermsText());
}

void PPWinRealHandler::CashOutProcess() {
    if (m_packageNode->IsDirty()) return;
    // The exchange's date is the service's to give.
    if (!ServerTimeKnown()) return SayClockUnknown(*m_ui);
    const float balance = m_packageNode->GetCurrAmount();
    if (balance <= 0) return m_ui->ShowPopupText(Localised("MENU_NOT_ENOUGH_CASH_TEXT"));
    // Input goes off before the request is sent, so a second press cannot start another one;
    // OnCashOutProcess and OrderEnded turn it on again.
    DisableInteractable();
    // The amount is kept apart from the balance because UpdateStatus goes on showing it after the
    // balance may have changed.
    Set24hAmount(balance);
    m_ui->m_sendReveiwHandler->SendReviewAllAmount(*m_packageNode, *m_ui);
}

void PPWinRealHandler::OnCashOutProcess(bool success) {
    // Done on failure too, so that the player can try again; the next attempt overwrites the
    // stored amount.
    EnableInteractable();
    if (!success) return;
    // Restarts the count of working days for which the entry stays open.
    PP24hExchangeOnOff::SetStartDateTime();
    SetState(State::Process);
}

void PPWinRealHandler::OrderEnded() {
    SetState(State::Cashout);
    EnableInteractable();
}

void PPWinRealHandler::EnableInteractable() {
    SetInteractive(*m_canvasGroup, true);
}

void PPWinRealHandler::DisableInteractable() {
    SetInteractive(*m_canvasGroup, false);
}

}  // namespace vidovaro
