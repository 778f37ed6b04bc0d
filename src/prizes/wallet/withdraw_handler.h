#pragma once

#include "engine/scene/component.h"
#include "prizes/wallet/withdrawals.h"

namespace vidovaro {

class CanvasGroup;
class TavrosiRedeemEntityPage;
class UIPPPackage;
class UIPPWalletHandler;

/// The wallet view of the lottery or the puzzle, whichever wallet is current: the next withdrawal above
/// those in progress. Their ids and amounts are in Withdrawals.
class WithdrawHandler : public Component {
public:
    Handle<UIPPPackage> m_packageNode;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<UIPPWalletHandler> m_walletHandler;

    void SetUp(TavrosiRedeemEntityPage& page);
    void Show();
    void Hide() { Owner().SetActive(false); }
    bool IsShowing() const { return Owner().IsActive(); }
    void UpdateAmounts();
    void UpdateStatus() { UpdateAmounts(); }
    void OnCashOutProcess(bool success);
    void OrderEnded() { EnableInteractable(); }
    void EnableInteractable();
    void DisableInteractable();
};

/// The lottery's view, with its withdrawals whichever wallet is current.
class TavrosiPPLotteryWithdrawHandler final : public WithdrawHandler {
public:
    static int GetLotteryAmountID() { return kWithdrawals.GetAmountID(); }
    static int IncreaseLotteryAmountID() { return kWithdrawals.IncreaseAmountID(); }
    static float GetLotteryAmount(int id) { return kWithdrawals.GetAmount(id); }
    static void SetLotteryAmount(int id, float carats) { kWithdrawals.SetAmount(id, carats); }
    static std::string GetAmountSaveText(int id) { return kWithdrawals.GetAmountSaveText(id); }

private:
    static constexpr Withdrawals kWithdrawals{Wallet::Lottery};
};

/// The same for the puzzle.
class TavrosiPuzzleWithdrawHandler final : public WithdrawHandler {
public:
    static int GetPuzzleAmountID() { return kWithdrawals.GetAmountID(); }
    static int IncreasePuzzleAmountID() { return kWithdrawals.IncreaseAmountID(); }
    static float GetPuzzleAmount(int id) { return kWithdrawals.GetAmount(id); }
    static void SetPuzzleAmount(int id, float carats) { kWithdrawals.SetAmount(id, carats); }
    static std::string GetAmountSaveText(int id) { return kWithdrawals.GetAmountSaveText(id); }

private:
    static constexpr Withdrawals kWithdrawals{Wallet::Puzzle};
};

}  // namespace vidovaro
