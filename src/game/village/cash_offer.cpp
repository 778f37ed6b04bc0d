/*
 * Opens the cash popup that belongs to an occasion, and keeps a stored promise of one that is owed
 * after an upgrade. Present serves routines that must wait until the popup has closed.
 * PromiseForUpgrade and OpenLeftover are the two ends of the promise: one stores it, and the other
 * opens the popup for the ledger once RegisterPayer has been called.
 */
#include "game/village/cash_offer.h"

#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/rules/reward_events.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro::CashOffer {
namespace {

constexpr std::string_view kUpgradeOffer = "upgrade offer";

bool OpenLeftover(const PendingReward& /*offer*/) {
    // A leftover opens only over a slot machine that nothing covers and while no tutorial is
    // showing, so it does not interrupt either.
    const bool isScreenFree = SlotMachine::I && !SlotMachine::I->HaveOverlayUI(false) && !IsTutorialShowing();
    if (!TavrosiPPCardHandler::IsInitialized || !isScreenFree) return false;
    Open(Occasion::Upgrade);
    return true;
}

}  // namespace

bool IsSwitchedOn() {
    return TavrosiPPCardHandler::IsPPEnabled();
}

bool IsOpen() {
    return UIPPAdd::IsShowing();
}

std::vector<PageType> Pages() {
    return {typeid(UIPPAdd), typeid(UIPPAddToken), typeid(UIShowingIAd)};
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
    // Tested before the delay, so that with the switch off the caller's routine loses no time.
    if (!IsSwitchedOn()) co_return;
    co_await Seconds(delay);
    Open(occasion);
    // Waits a frame before the first look, which gives the popup time to appear. If it declined to
    // open, the wait ends there.
    do {
        co_await NextFrame();
    } while (IsOpen());
}

RewardId PromiseForUpgrade() {
    // With the switch off no popup is owed: nothing is stored, and the caller gets a default id.
    return IsSwitchedOn() ? PendingRewards::I().Promise(kUpgradeOffer, 1, "upgrade") : RewardId{};
}

void RegisterPayer() {
    PendingRewards::I().RegisterPayer(kUpgradeOffer, OpenLeftover);
}

}  // namespace vidovaro::CashOffer
