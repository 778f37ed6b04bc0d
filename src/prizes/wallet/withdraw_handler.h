#pragma once

#include "engine/scene/component.h"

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

using TavrosiPPLotteryWithdrawHandler = WithdrawHandler;
using TavrosiPuzzleWithdrawHandler = WithdrawHandler;

}  // namespace vidovaro
