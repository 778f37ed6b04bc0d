#pragma once

#include <string>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class TavrosiPackageEntity;
class TavrosiSendReviewHandler;
class UIPPDiamondEx;

/// Base of the pages that hold redeemable items. It hears from the request dialog and from the items, and
/// does what all such pages do; overrides add what becomes of their own panels.
class TavrosiRedeemEntityPage : public TavrosiUIPage {
public:
    static constexpr const char* REDEEM_SUCCESS_TEXT = "Congratulations!\nYour prize is on its way.";
    static constexpr const char* HAVE_FIRST_PURCHASE = "ZUP_QX_1102HAVE_FIRST_PURCHASE";

    /// A stage or a balance changed; the page that refreshes clears it.
    static inline bool _isDirty = false;
    /// Whose wallet the cash page opens on, and whether on the 24-hour exchange.
    static inline std::string _currency = "Pearl";
    static inline bool _2hExchange = false;

    Handle<TavrosiSendReviewHandler> m_sendReveiwHandler;
    Handle<Node> m_waitingIcon;

    /// Some item has passed its processing stage.
    static bool HaveItemPurchased();
    static void SetItemPurchased();

    virtual void ShowPopupText(const std::string& text, float delay = 0);
    /// The base brings the balance down, starts the order, and hides the waiting icon and the dialog.
    virtual void OnItemRedeemed(TavrosiPackageEntity& item);
    /// The base says so, and hides the waiting icon and the dialog.
    virtual void OnItemRedeemFailed(TavrosiPackageEntity& item);
    virtual void OnItemProcessEndNew(TavrosiPackageEntity& item, bool success);
    /// The base says how the stage ended.
    virtual void OnItemOrderEnd(bool success);
    virtual void TransferFailedEnd(TavrosiPackageEntity& /*item*/) { UpdateAmounts(); }
    virtual void OnItemDelivered(TavrosiPackageEntity& item) { TransferFailedEnd(item); }
    virtual void UpdateAmounts() = 0;
    virtual void OnDiaExCallback(UIPPDiamondEx& /*exchange*/, bool /*success*/) {}
    virtual void ShowWaitingIcon() { m_waitingIcon->SetActive(true); }
    virtual void HideWaitingIcon() { m_waitingIcon->SetActive(false); }
    /// Leaves the page, back in the normal wallet.
    virtual void Exit();
    /// Answers a video of "PPRedeemWatchButton".
    virtual void OnRewared(bool success);

protected:
    /// A request is under way, and the page takes no press.
    bool IsWaiting() const { return m_waitingIcon->IsActive(); }
    /// Serves the buttons of the stage widgets: watch, process, skip and pass. False for any other.
    bool OnStageButtonClicked(Button& button);
    /// Ends the request's wait and closes its dialog.
    void CloseRequest();
    /// Names the prize of an order that has just started.
    void AnnounceOrder(const TavrosiPackageEntity& item);
    void SayNotEnoughCash();

private:
    void SkipVideos(TavrosiPackageEntity& item);
};

/// Says that a step must wait until the time service has answered, and asks it again.
void SayClockUnknown(TavrosiRedeemEntityPage& page);

}  // namespace vidovaro
