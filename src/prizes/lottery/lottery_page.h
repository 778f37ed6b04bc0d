#pragma once

#include <optional>
#include <vector>

#include "game/rewards/pending_rewards.h"
#include "prizes/wallet/withdraw_page.h"

namespace vidovaro {

class InformScrollText;
class TavrosiLottNumberTargetNode;
class TavrosiLottPrizeNode;
class Text;

/// The scratch lottery: one free ticket at a time, and the wallet that its wins go to. While the page is
/// open, that wallet is the current one.
class TavrosiLottPage : public WithdrawPage {
public:
    Handle<TavrosiLottNumberTargetNode> m_targetNode;
    /// As many as the prize table gives a ticket.
    std::vector<Handle<TavrosiLottPrizeNode>> m_prizeNodes;
    /// Takes the ball's place, with its caption, once the turn is finished.
    Handle<Node> m_newTicketHolder;
    /// The ticket and its controls.
    Handle<CanvasGroup> m_scratchPanel;
    Handle<Text> m_balanceText;
    Handle<InformScrollText> m_informScrollText;

    static bool IsLotteryStarted();
    static void SetLotteryStarted();
    /// How many tickets were drawn.
    static int GetLotteryCount();
    static void IncreaseLotteryCount();

    /// Draws a ticket in place of the stored one.
    void StartNewScatch();
    /// Shows the stored ticket.
    void UpdateStatus();
    /// The ball and every field are scratched.
    bool IsTurnFinished() const;
    /// The ticket was finished on an earlier visit, and is shown covered.
    bool ShouldCover() const { return IsTurnFinished() && !m_isDiry; }

    /// The ticket and the wallet view never take input together.
    void EnableScratch() { SetScratching(true); }
    void EnableWallet() { SetScratching(false); }
    /// The next of the player's own deliveries, or a prize that can be won while there is none.
    void UpdateTickerText();
    static int GetRandomMoney();

    void OnButtonClicked(Button& button) override;
    bool RefusesPress(const Button& button) const override;
    /// The balance, the ticker, and the stored ticket; before a ticket is drawn, stand-ins spread over the
    /// prize table and the numbers, since the ticket that the page draws as it opens is not known yet.
    void FillTexts() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool HasSoundTicket() const;
    void SetScratching(bool scratching);
    void ShowBalance();
    /// The first line that UpdateTickerText would give.
    std::string TickerText(int shownPrize) const;

    // The road of a ticket, in lottery_page_scratching.cpp.
    Routine PlayTickets();
    Routine ScratchTarget();
    Routine ScratchPrizes();
    Routine Reveal(TavrosiLottPrizeNode& field);
    bool IsWalletShowing() const;

    /// The ticket changed during this visit.
    bool m_isDiry = false;
    std::optional<float> m_oldCarats;
    std::size_t m_nextDelivery = 0;
    /// A match on its way to the cash popup.
    RewardId m_promisedWin{};
};

}  // namespace vidovaro
