#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

/// Announces that the mall is open, and leads into it.
class TavrosiOLStoreUnlockEvent : public TavrosiUIPage {
public:
    /// Opens the mall for good, and says so.
    static void Announce();

    void OnButtonClicked(Button& button) override;
};

/// Tells what will open the mall, while it is locked.
class TavrosiOutletWithdrawAnn : public TavrosiUIPage {
public:
    static constexpr const char* AM_OUTLET_WITHDRAW_ANYAMOUNT = "ZUP_QX_1102_AM_OUTLET_WITHDRAW_ANYAMOUNT";

    /// The mall's link of the start-of-run chain; true when it opened a page. It acts once in a run.
    static bool Check();
    static bool IsShown();
    static void SetShown();
    /// Enables the page and notes that it was shown.
    static void Announce();

    void OnButtonClicked(Button& button) override;

private:
    static inline bool m_checked = false;
};

/// Closes a page of the mall. A player who has never been offered the lottery is offered it next.
void LeaveForLotteryTrial(TavrosiUIPage& page);

}  // namespace vidovaro
