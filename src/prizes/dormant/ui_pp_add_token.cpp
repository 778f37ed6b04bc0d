/*
 * Turns a bare enable into a diamond offer: the reward rules are asked under the event name for
 * diamonds, and their answer both decides whether the offer is free and goes on to the popup.
 */
#include "prizes/dormant/ui_pp_add_token.h"

#include "prizes/popups/pp_show_helper.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

void UIPPAddToken::OnCreate() {
    // UIPPAdd's would make this page the cash popup.
    CashPopup::OnCreate();  // NOLINT(bugprone-parent-virtual-call)
    I2 = this;
}

void UIPPAddToken::Enable(bool enable) {
    if (!enable || IsOffering()) return UIPPAdd::Enable(enable);
    const std::string event = PPShowHelper::GetEventName(Currency::Diamond);
    const auto answer = TavrosiPPCardHandler::ShowCollectWithEvent(NameOf(Currency::Diamond), event);
    m_isFree = answer && answer->pickCondition == PickCondition::direct;
    InternalShowPPUI(event, answer);
}

}  // namespace vidovaro
