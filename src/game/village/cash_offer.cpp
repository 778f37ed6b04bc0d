#include "game/village/cash_offer.h"

#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/rules/reward_events.h"

namespace vidovaro::CashOffer {

bool IsSwitchedOn() {
    return TavrosiPPCardHandler::IsPPEnabled();
}

bool IsOpen() {
    return UIPPAdd::IsShowing();
}

void Open(Occasion occasion) {
    using namespace TavrosiPPCardHandler;
    switch (occasion) {
        case Occasion::Upgrade: UIPPAdd::ShowPPUI(_Pearl, UpgradePP, false); break;
        case Occasion::PearlSafe: UIPPAdd::ShowPPUI(_Pearl, BoxPP, false); break;
        case Occasion::AmberSafe: UIPPAdd::ShowPPUI(_Amber, BoxAM, false); break;
    }
}

Routine Present(Occasion occasion, float delay) {
    if (!IsSwitchedOn()) co_return;
    co_await Seconds(delay);
    Open(occasion);
    do {
        co_await NextFrame();
    } while (IsOpen());
}

}  // namespace vidovaro::CashOffer
