#include "prizes/chests/chest_flying.h"

#include <memory>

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

/// The pearls that a watched video has made owed come through a free popup as soon as none other shows, or
/// straight to the wallet if none can open.
Routine OfferPearls(RewardId promised) {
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
    // The video is the price: the pearls are owed from the frame in which it counts as watched, and a video
    // that fails or is given up on pays nothing.
    const auto promised = std::make_shared<RewardId>();
    const auto owePearls = [promised, pearls] {
        *promised = PromiseCash(Wallet::Normal, _Pearl, pearls, FlyPP);
    };
    const auto ignoreAnswer = [](bool /*success*/) {};
    if (TavrosiGameManager::I && TavrosiGameManager::I->ShowPPVideoAds(FlyPP, ignoreAnswer, owePearls)) {
        while (IsWaitingForVideo()) co_await NextFrame();
        if (*promised != RewardId{}) co_await OfferPearls(*promised);
    }
    while (IsWaitingForVideo() || UIPPAdd::IsShowing()) co_await NextFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Enable();
}

}  // namespace vidovaro
