#pragma once

#include "prizes/lottery/lottery_table.h"
#include "prizes/wallet/withdraw_page.h"

namespace vidovaro {

/// The puzzle's wallet, where the full board's pearls are withdrawn for coins. That wallet is the current
/// one while the page is open.
class TavrosiPuzzleRedeemPage : public WithdrawPage {
public:
    using GroupShowProbability = vidovaro::GroupShowProbability;
    using BonusProbability = vidovaro::BonusProbability;

    static constexpr int MAX_BONUS_PER_GROUP = GroupShowProbability::MAX_BONUS_PER_GROUP;
    static constexpr const char* PUZZLE_STARTED = "ZUP_QX_111_PUZZLE_STARTED";
    static constexpr const char* PUZZLE_COUNT = "ZUP_QX_111_PUZZLE_COUNT";

    /// The board has paid, so the top bar leads here instead of to it.
    static bool IsPuzzleStarted();
    static void SetPuzzleStarted();
    static int GetPuzzleCount();
    static void IncreasePuzzleCount();

    void UpdateStatus() { UpdateAmounts(); }
    /// Takes input away from the wallet view.
    void EnableScratch();
    void EnableWallet();
    /// The puzzle has no ticker.
    void UpdateTickerText() {}

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;
    bool RefusesPress(const Button& button) const override;

protected:
    void OnStart() override;

private:
    void Close();
};

}  // namespace vidovaro
