#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class CanvasGroup;
class InformScrollText;
class TavrosiRedeemEntityPage;
class Text;
class UIPPPackage;

/// Makes a group take input and touches, or neither.
void SetInteractive(CanvasGroup& group, bool interactive);

/// The wallet panel of one currency: its balance, its items and a ticker. In the lottery and puzzle wallets
/// its rows are the withdrawals in progress.
class UIPPWalletHandler : public Component {
public:
    Handle<CanvasGroup> m_canvasGroup;
    std::vector<Handle<UIPPPackage>> m_pps;
    /// Builds one more row, which goes beside the first.
    Prefab m_rowPrefab;
    Handle<Text> m_walletText;
    Handle<Node> m_tickerBar;
    Handle<InformScrollText> m_ticker;
    Handle<Text> m_cashText;
    Currency m_currency = Currency::Pearl;

    void SetUp(TavrosiRedeemEntityPage& page);
    void Show();
    void Hide() { Owner().SetActive(false); }
    void UpdateAmounts();
    /// Writes the texts that Show writes, as they would show now, and does nothing else. The rows are
    /// those of the normal wallet; the lists of withdrawals are left as they are.
    void FillTexts();
    void EnableInteractable() { SetInteractive(*m_canvasGroup, true); }
    void DisableInteractable() { SetInteractive(*m_canvasGroup, false); }
    /// The next of the player's own deliveries, or of the offers while there is none.
    void UpdateTickerText();

protected:
    void OnCreate() override;

private:
    void ListWithdrawals();
    std::string WalletText() const;
    std::string BalanceText() const;
    void AddRow();
    std::vector<std::string> TickerLines() const;

    Handle<TavrosiRedeemEntityPage> m_ui;
    std::size_t m_nextLine = 0;
};

}  // namespace vidovaro
