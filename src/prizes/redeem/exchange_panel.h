#pragma once

#include "prizes/redeem/stage_widgets.h"

namespace vidovaro {

class Button;
class CanvasGroup;
class TavrosiRedeemEntityPage;
class UIPPPackage;

/// The 24-hour exchange of the whole Pearl balance for coins. It opens after a day, or as soon as the
/// balance reaches the first item's price; each exchange is an order of the 24-hour item.
class PPWinRealHandler : public Component {
public:
    enum class State { Wait, Fill, Cashout, Process };

    Handle<Text> m_targetCaratsText;
    Handle<Text> m_neededCaratsText;
    /// Says when the exchange opens, or that it is open.
    Handle<Text> m_opensText;
    Handle<Text> m_timeLeftText;
    Handle<Text> m_orderGotText;
    /// The cash-out bar's offer: the balance, its coins, and the way to them.
    Handle<Text> m_balanceText;
    Handle<Text> m_prizeText;
    Handle<Text> m_termsText;
    Handle<UIPPPackage> m_packageNode;
    /// On the dialog, which steps aside while the page's request dialog shows over it.
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Button> m_exchangeButton;
    Handle<Node> m_waitBar;
    Handle<Node> m_cashoutBar;
    Handle<Node> m_processBar;
    Handle<Node> m_lightEffect;
    Handle<Node> m_processingIcon;

    static float Get24hAmount();
    static void Set24hAmount(float amount);
    /// The start of the countdown, which the first call on the service's clock stores.
    static DateTime Get24hDateTime();

    void SetUp(TavrosiRedeemEntityPage& cashPage);
    void Show();
    void Hide() { Owner().SetActive(false); }
    bool IsShowing() const { return Owner().IsActive(); }
    void UpdateAmount();
    /// Writes the offer's texts as Show would, and does nothing else. The conditions' lines are left as they
    /// are: what they say waits for the service's clock.
    void FillTexts();
    void UpdateStatus();
    void SetState(State state);
    /// Requests the exchange; a balance of 0 is refused.
    void CashOutProcess();
    void OnCashOutProcess(bool success);
    void OrderEnded();
    /// Open after a day, or as soon as the balance reaches the target.
    bool IsOpen() const { return m_isTimeOver || m_reachedTarget; }
    void EnableInteractable();
    void DisableInteractable();

protected:
    void OnFrame() override;

private:
    State ReadState() const;
    /// The conditions' lines: when the exchange opens and the time left, or that it is open.
    void ShowConditions();
    /// The texts of the balance and what it buys.
    void ShowOffer();

    Handle<TavrosiRedeemEntityPage> m_ui;
    /// Read once the time service has answered.
    std::optional<DateTime> m_startDateTime;
    bool m_isTimeOver = false;
    bool m_reachedTarget = false;
    TimeSpan m_timeLeft{};
    std::string m_timeFormat;
    /// What opens the exchange before its day is over.
    std::string m_neededText;
    /// Whether the conditions' lines say that it is open; nothing until they have been written.
    std::optional<bool> m_shownOpen;
    CountdownLabel m_countdown;
};

}  // namespace vidovaro
