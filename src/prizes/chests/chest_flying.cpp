#include "prizes/chests/chest_flying.h"

#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/video/game_manager.h"
#include "prizes/counters/ui_pp_text.h"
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

/// The video was the price: the pearls are owed from this frame on, and come through a free popup as soon as
/// none other shows, or straight to the wallet if none can open.
Routine OfferPearls(float pearls) {
    const RewardId promised = PromiseCash(Wallet::Normal, _Pearl, pearls, FlyPP);
    while (UIPPAdd::IsShowing()) co_await NextFrame();
    UIPPAdd::ShowPromised(promised, _Pearl, FlyPP);
}

}  // namespace

float AskFlyingChestPrize() {
    return GetValueWithEvent(_Pearl, FlyPP);
}

void ChestFlying::Rearm(bool armed) {
    m_isEnable = armed;
    m_timer = 0;
    m_pearls = 0;
    m_flyingPPObj->SetActive(false);
}

void ChestFlying::OnFrame() {
    if (!m_isEnable) return;
    if (!m_flyingPPObj->IsActive() && !IsWaitingForVideo()) m_timer += Time::Delta();
    const bool isDue = m_timer >= SHOW_TIMER && !ShouldHide();
    if (isDue && m_pearls <= 0) TakeOff();
    m_flyingPPObj->SetActive(isDue && m_pearls > 0);
}

void ChestFlying::TakeOff() {
    m_pearls = AskFlyingChestPrize();
    if (m_pearls <= 0) {
        m_timer = 0;
        return;
    }
    if (m_prizeText) m_prizeText->SetText(UIPPText::GetCaratsPlusText(m_pearls));
}

void ChestFlying::OnClicked() {
    if (ShouldHide() || m_pearls <= 0) return;
    StopAllRoutines();
    StartRoutine(Collect(m_pearls));
}

Routine ChestFlying::Collect(float pearls) {
    Disable();
    co_await EndOfFrame();
    const int watched = TavrosiSDKMoreApi::GetShowAdNumber();
    if (TavrosiGameManager::I->ShowPPVideoAds(FlyPP, [](bool /*success*/) {})) {
        // The gateway answers a moment after the video counts; the game may end in between.
        while (IsWaitingForVideo() && TavrosiSDKMoreApi::GetShowAdNumber() == watched) co_await NextFrame();
        co_await OfferPearls(pearls);
    }
    while (IsWaitingForVideo() || UIPPAdd::IsShowing()) co_await NextFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Enable();
}

}  // namespace vidovaro
