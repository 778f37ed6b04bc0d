/*
 * Keeps the lottery page's ticket, wallet and texts in step. OnEnable makes the page's wallet
 * current, shows the stored ticket or draws a new one, and starts PlayTickets, which follows the
 * scratching. The target and prize nodes hold the ticket's numbers and scratched state, so
 * UpdateStatus and IsTurnFinished ask them and the page keeps no copy. m_isDiry tells a ticket
 * touched during this visit from one finished earlier. Presses pass the waiting and tutorial
 * checks first, and button names not handled here go on to OnWalletButtonClicked.
 */
#include "prizes/lottery/lottery_page.h"

#include <set>

#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "framework/feedback/inform_scroll_text.h"
#include "framework/localisation/localizer.h"
#include "game/tutorial/tut_page.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/ticket.h"
#include "prizes/lottery/ticket_nodes.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/deliveries.h"
#include "prizes/wallet/wallet_handler.h"
#include "prizes/wallet/withdraw_handler.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {
namespace {

constexpr std::string_view kStarted = "ZUP_QX_LOTTERY_STARTED";
constexpr std::string_view kCount = "ZUP_QX_LOTTERY_COUNT";

bool IsTicketNumber(int number) {
    return number >= 1 && number <= Ticket::kHighestNumber;
}

/// The wallet that the page makes current while it is open.
Wallet PageWallet() {
    return VidovaroGameManager::I ? Wallet::Lottery : Wallet::Normal;
}

std::string BalanceText(float carats) {
    return Localised("MENU_LOTTERY_BALANCE_FORMAT", UIPPText::GetCaratsFormatText(carats), UIPPText::Code());
}

}  // namespace

bool TavrosiLottPage::IsLotteryStarted() {
    return Prefs::GetBool(kStarted);
}

void TavrosiLottPage::SetLotteryStarted() {
    Prefs::SetBool(kStarted, true);
}

int TavrosiLottPage::GetLotteryCount() {
    return Prefs::GetInt(kCount);
}

void TavrosiLottPage::IncreaseLotteryCount() {
    Prefs::SetInt(kCount, SaturatingAdd(GetLotteryCount(), 1));
}

void TavrosiLottPage::OnCreate() {
    WithdrawPage::OnCreate();
    for (int index = 0; TavrosiLottPrizeNode * field : m_prizeNodes) field->SetGroupIndex(index++);
    m_informScrollText->SetCallBack([this] { UpdateTickerText(); });
}

void TavrosiLottPage::OnStart() {
    m_helper.AddMenu(typeid(UIPPAdd));
    m_helper.AddMenu(typeid(UIShowingIAd));
    m_helper.AddMenu(typeid(TavrosiRedeemCashPage));
}

void TavrosiLottPage::OnEnable() {
    m_oldCarats.reset();
    // Cleared before the ticket is shown, because UpdateStatus reads it through ShouldCover; a
    // newly drawn ticket sets it again.
    m_isDiry = false;
    TavrosiPPCardHandler::CurrWallet = PageWallet();
    m_withdrawHandler->Hide();
    HideWaitingIcon();
    CancelRequest();
    EnableScratch();
    HasSoundTicket() ? UpdateStatus() : StartNewScatch();
    UpdateTickerText();
    StartRoutine(PlayTickets());
}

void TavrosiLottPage::OnDisable() {
    WithdrawPage::OnDisable();
    // The page was left between a match and its popup.
    PendingRewards::I().Pay(m_promisedWin);
    // Another wallet that was made current in the meantime is left alone.
    if (TavrosiPPCardHandler::IsLotteryWallet()) TavrosiPPCardHandler::CurrWallet = Wallet::Normal;
}

void TavrosiLottPage::OnFrame() {
    WithdrawPage::OnFrame();
    ShowBalance();
}

void TavrosiLottPage::ShowBalance() {
    const float carats = TavrosiDumbrelUserData::GetCarats(Currency::Pearl);
    // Stores the new amount and compares the old one in a single step. An empty m_oldCarats equals
    // no amount, so the first frame after OnEnable writes the text.
    if (std::exchange(m_oldCarats, carats) == carats) return;
    m_balanceText->SetText(BalanceText(carats));
}

void TavrosiLottPage::FillTexts() {
    {
        // The page may not be open here and another wallet may be current, so the balance is read
        // under the page's own one, in a scope that ends with this block.
        const TavrosiPPCardHandler::WalletScope shown(PageWallet());
        m_balanceText->SetText(BalanceText(TavrosiDumbrelUserData::GetCarats(Currency::Pearl)));
    }
    const BonusList prizes = LotteryTable::I().GetList();
    m_informScrollText->m_text->SetText(TickerText(prizes.back()->m_bonus));
    if (HasSoundTicket()) {
        m_targetNode->m_eraseNode->SetNumber(m_targetNode->GetNumber());
        for (TavrosiLottPrizeNode* field : m_prizeNodes) field->FillTexts();
        return;
    }
    m_targetNode->m_eraseNode->SetNumber(Ticket::kHighestNumber);
    // At least 1, so that a page with a single field does not divide by zero. With nine fields and
    // five prizes last is 8; counting from zero, field 3 gets prize 3 * 4 / 8 = 1 and field 8 gets
    // prize 4, the last.
    const auto last = static_cast<int>(std::max<std::size_t>(m_prizeNodes.size(), 2) - 1);
    for (int i = 0; TavrosiLottPrizeNode * field : m_prizeNodes) {
        const int number = 1 + i * (Ticket::kHighestNumber - 1) / last;
        const std::size_t prize = static_cast<std::size_t>(i++) * (prizes.size() - 1) / last;
        field->ShowStandIn(number, *prizes[prize]);
    }
}

/// A ticket was drawn, and its stored numbers are still those of a ticket.
bool TavrosiLottPage::HasSoundTicket() const {
    if (!IsLotteryStarted() && GetLotteryCount() == 0) return false;
    // A set drops repeats, so two fields with the same number make it smaller than the list of
    // fields, and the ticket is rejected.
    std::set<int> numbers;
    for (const TavrosiLottPrizeNode* field : m_prizeNodes) numbers.insert(field->GetNumber());
    return numbers.size() == m_prizeNodes.size() && std::ranges::all_of(numbers, IsTicketNumber) &&
           IsTicketNumber(m_targetNode->GetNumber());
}

void TavrosiLottPage::StartNewScatch() {
    const Ticket ticket = DrawTicket(LotteryTable::I(), Rng());
    m_targetNode->ResetMe();
    m_targetNode->SetTargeNumber(ticket.target);
    // The ticket is read by the index of the field, so it must hold at least as many entries as
    // the page has fields. Each node is reset before it takes its new values.
    for (std::size_t i = 0; i < m_prizeNodes.size(); ++i) {
        m_prizeNodes[i]->ResetMe();
        m_prizeNodes[i]->SetNumber(ticket.fields[i].number);
        m_prizeNodes[i]->SetBonusProbability(*ticket.fields[i].prize);
    }
    m_isDiry = true;
    SetLotteryStarted();
    IncreaseLotteryCount();
    UpdateStatus();
}

void TavrosiLottPage::UpdateStatus() {
    m_targetNode->UpdateStatus();
    const bool cover = ShouldCover();
    for (TavrosiLottPrizeNode* field : m_prizeNodes) field->UpdateStatus(cover);
    m_targetNode->Owner().SetActive(!IsTurnFinished());
    m_newTicketHolder->SetActive(IsTurnFinished());
}

bool TavrosiLottPage::IsTurnFinished() const {
    return m_targetNode->IsScratched() &&
           std::ranges::all_of(m_prizeNodes, [](const auto& field) { return field->IsFinished(); });
}

void TavrosiLottPage::SetScratching(bool scratching) {
    // The flag is static and stops every EraserImage, not just those of this page.
    EraserImage::_globalDisable = !scratching;
    SetInteractive(*m_scratchPanel, scratching);
    scratching ? m_withdrawHandler->DisableInteractable() : m_withdrawHandler->EnableInteractable();
}

void TavrosiLottPage::UpdateTickerText() {
    const std::vector<std::string> lines = Deliveries::TickerLines();
    // The counter moves on only when there are lines, and the remainder keeps it in range if their
    // number changes: counter 4 with three lines gives index 1.
    m_informScrollText->SetText(lines.empty() ? Localised("MENU_TICKER_LOTTERY_FORMAT", GetRandomMoney())
                                              : lines[m_nextDelivery++ % lines.size()]);
}

std::string TavrosiLottPage::TickerText(int shownPrize) const {
    const std::vector<std::string> lines = Deliveries::TickerLines();
    // Reads the counter without moving it on, so UpdateTickerText still starts with this line.
    return lines.empty() ? Localised("MENU_TICKER_LOTTERY_FORMAT", shownPrize)
                         : lines[m_nextDelivery % lines.size()];
}

int TavrosiLottPage::GetRandomMoney() {
    // Takes its draw from CosmeticRng, where tickets take theirs from Rng.
    return LotteryTable::I().GetRandomShownPrize(CosmeticRng()).m_bonus;
}

bool TavrosiLottPage::RefusesPress(const Button& button) const {
    return IsWaiting() || !CanPassTutorialGate(button);
}

void TavrosiLottPage::OnButtonClicked(Button& button) {
    if (RefusesPress(button) || !PassesTutorialGate(button)) return;
    WithdrawPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton")) {
        Dismiss();
        HideTutorial();
    } else if (IsName(button, "LotteryNewTicketButton")) {
        // PlayTickets needs no restart: it waits while the turn is finished and goes on once the
        // new ticket is in place.
        StartNewScatch();
    } else if (IsName(button, "ScratchWithDrawButton")) {
        m_withdrawHandler->Show();
        EnableWallet();
    } else if (IsName(button, "NoThanksButton") || IsName(button, "TipsGotItButton")) {
        Exit();
    } else if (IsName(button, "WalletExitButton") || IsName(button, "OrderRequestExitButton")) {
        EnableScratch();
        m_withdrawHandler->Hide();
    } else {
        OnWalletButtonClicked(button);
    }
}

}  // namespace vidovaro
