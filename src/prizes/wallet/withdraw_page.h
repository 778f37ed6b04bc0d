#pragma once

#include "prizes/redeem/redeem_entity_page.h"

namespace vidovaro {

class WithdrawHandler;

/// What the lottery page and the puzzle's redeem page share: the wallet view, the request dialog and the
/// road of a withdrawal. A subclass makes its wallet current before it shows the view.
class WithdrawPage : public TavrosiRedeemEntityPage {
public:
    Handle<WithdrawHandler> m_withdrawHandler;

    void OnItemRedeemed(TavrosiPackageEntity& item) override;
    void OnItemRedeemFailed(TavrosiPackageEntity& item) override;
    void TransferFailedEnd(TavrosiPackageEntity& item) override;
    void UpdateAmounts() override;

protected:
    void OnCreate() override;
    /// Serves the buttons of the view's rows and of the request dialog. False for any other.
    bool OnWalletButtonClicked(Button& button);
    /// Closes the request dialog, if it is open, and says whether it was.
    bool CancelRequest();

private:
    void Request(TavrosiPackageEntity& item, bool affordable);
};

}  // namespace vidovaro
