#include "prizes/chests/chest_flying.h"

#include "framework/pages/all_ui_handler.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/video/game_manager.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/pending_cash.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

bool IsVillageCovered() {
    return IsTutorialShowing() || (SlotMachine::I && SlotMachine::I->HaveOverlayUI(false)) ||
           (TavrosiAllUIHandler::I && TavrosiAllUIHandler::I->HaveModalNode());
}

bool ShouldHide() {
    return !IsPPEnabled() || IsVillageCovered() || TavrosiDumbrelUserData::ShouldFreePP() ||
           TavrosiDumbrelUserData::ShouldFreeAM();
}

Routine OfferPearls() {
    if (!UIPPAdd::IsShowing()) {
        UIPPAdd::ShowPPUI(_Pearl, FlyPP, false);
        co_return;
    }
    // A bomb that was already falling has opened its own popup during the video.
    const RewardId pearls = PromiseCash(Wallet::Normal, _Pearl, GetValueWithEvent(_Pearl, FlyPP), FlyPP);
    while (UIPPAdd::IsShowing()) co_await NextFrame();
    UIPPAdd::ShowPromised(pearls, _Pearl, FlyPP);
}

}  // namespace

void ChestFlying::Rearm(bool armed) {
    m_isEnable = armed;
    m_timer = 0;
    m_flyingPPObj->SetActive(false);
}

void ChestFlying::OnFrame() {
    if (!m_isEnable) return;
    if (!m_flyingPPObj->IsActive() && !IsWaitingForVideo()) m_timer += Time::Delta();
    m_flyingPPObj->SetActive(m_timer >= SHOW_TIMER && !ShouldHide());
}

void ChestFlying::OnClicked() {
    if (ShouldHide()) return;
    StopAllRoutines();
    StartRoutine(Collect());
}

Routine ChestFlying::Collect() {
    Disable();
    co_await EndOfFrame();
    const int watched = TavrosiSDKMoreApi::GetShowAdNumber();
    if (TavrosiGameManager::I->ShowPPVideoAds(FlyPP, [](bool /*success*/) {})) {
        // The gateway answers a moment after the video counts; the game may end in between.
        while (IsWaitingForVideo() && TavrosiSDKMoreApi::GetShowAdNumber() == watched) co_await NextFrame();
        co_await OfferPearls();
    }
    while (IsWaitingForVideo() || UIPPAdd::IsShowing()) co_await NextFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Enable();
}

}  // namespace vidovaro
