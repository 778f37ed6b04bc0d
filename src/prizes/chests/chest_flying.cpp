#include "prizes/chests/chest_flying.h"

#include "framework/pages/all_ui_handler.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/video/game_manager.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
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
    m_isOffered = false;
    co_await EndOfFrame();
    const int watched = TavrosiSDKMoreApi::GetShowAdNumber();
    TavrosiGameManager::I->ShowPPVideoAds(FlyPP, [chest = Handle(this)](bool /*success*/) {
        if (chest) chest->OfferPearls();
    });
    while (IsWaitingForVideo() || UIPPAdd::IsShowing()) {
        // The gateway answers a moment after the video counts; the game may end in between.
        if (TavrosiSDKMoreApi::GetShowAdNumber() != watched) OfferPearls();
        co_await NextFrame();
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    Enable();
}

void ChestFlying::OfferPearls() {
    if (!std::exchange(m_isOffered, true)) UIPPAdd::ShowPPUI(_Pearl, FlyPP, false);
}

}  // namespace vidovaro
