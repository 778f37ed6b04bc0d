/*
 * Asks the reward rules for the gift and passes their answer to the popup under the name of the
 * page's node, unless cash is off or the page is already enabled.
 */
#include "prizes/dormant/ui_pp_newbie_gift.h"

#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

void UIPPNewbieGift::ShowPPUI() {
    using namespace TavrosiPPCardHandler;
    if (!IsPPEnabled() || IsEnabled()) return;
    m_isFree = true;
    InternalShowPPUI(Owner().Name(), ShowCollectWithEvent(UseCash ? _Pearl : _Diamond, FreeNewbiePP));
}

void UIPPNewbieGift::Enable(bool enable) {
    if (enable && !IsOffering()) return ShowPPUI();
    CashPopup::Enable(enable);
}

}  // namespace vidovaro
