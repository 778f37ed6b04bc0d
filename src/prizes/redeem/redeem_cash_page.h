#pragma once

#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class PPWinRealHandler;
class UIPPWalletHandler;

/// The page of the normal wallet: the Pearl or the Amber items, and the 24-hour exchange over them.
class TavrosiRedeemCashPage : public TavrosiRedeemEntityPage {
public:
    Handle<UIPPWalletHandler> m_ppWaletHandler;
    Handle<UIPPWalletHandler> m_amWaletHandler;
    Handle<PPWinRealHandler> m_24ExchangeHandler;

    static void OpenWallet(Currency currency);
    static void OpenExchange();

    void OnButtonClicked(Button& button) override;
    void OnBackButtonDown() override;
    void OnItemRedeemed(TavrosiPackageEntity& item) override;
    void OnItemRedeemFailed(TavrosiPackageEntity& item) override;
    void OnItemOrderEnd(bool success) override;
    void TransferFailedEnd(TavrosiPackageEntity& item) override;
    void UpdateAmounts() override;
    /// Both wallets and the exchange over them, whichever the page opens on.
    void FillTexts() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void RequestItem(TavrosiPackageEntity& item);
    void RequestExchange();
    void SubmitRequest();
    void CancelRequest();
    /// Lets the panel in front take input again.
    void EnableFrontPanel();

    /// The panel in use.
    Handle<UIPPWalletHandler> m_waletHandler;
};

}  // namespace vidovaro
