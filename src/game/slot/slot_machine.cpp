#include "game/slot/slot_machine.h"

#include <algorithm>

#include "framework/pages/all_ui_handler.h"
#include "game/hud/page_lists.h"
#include "game/hud/ui_overlay.h"
#include "game/player/game_user_data.h"
#include "game/player/stored_count.h"
#include "game/slot/spawn_handler.h"
#include "game/slot/spin_payout.h"
#include "game/slot/spin_slot_entity.h"
#include "game/tutorial/tut_page.h"
#include "game/video/base_game_manager.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/ads/remote_cfgs.h"

namespace vidovaro {

namespace {

constexpr StoredCount kSpinCount{"PP_SPIN_COUNT"};
/// Kinds of pending reward, whose cause is the line that the reels are heading for.
constexpr std::string_view kPlainSpin = "spin";
constexpr std::string_view kCashOutSpin = "cash-out spin";
constexpr float kDuckDistance = 128;
constexpr float kReplayDelay = 0.5f;

std::vector<Handle<TavrosiUIPage>> FindPages(const std::vector<PageType>& types) {
    std::vector<Handle<TavrosiUIPage>> pages;
    if (!TavrosiAllUIHandler::I) return pages;
    for (const PageType type : types) pages.emplace_back(TavrosiAllUIHandler::I->GetMenu(type));
    return pages;
}

bool IsAnyOpen(const std::vector<Handle<TavrosiUIPage>>& pages) {
    return std::ranges::any_of(pages,
                               [](const TavrosiUIPage* page) { return page && page->Owner().IsActive(); });
}

}  // namespace

void SlotMachine::OnCreate() {
    I = this;
    for (SpinSlotEntity* reel : m_slots) reel->SetOwned(*this);
    m_orgHolderPos = m_Holder->Position();
    for (const bool wasCashOut : {false, true}) {
        PendingRewards::I().RegisterPayer(
            wasCashOut ? kCashOutSpin : kPlainSpin,
            [wasCashOut](const PendingReward& spin) { return I && I->ReplaySpin(spin, wasCashOut); });
    }
}

void SlotMachine::OnStart() {
    for (SpinSlotEntity* reel : m_slots) reel->RandomStartSlot();
    m_menuList = FindPages(PageLists::Pausing());
    m_menuList2 = FindPages(PageLists::LoweringTheMachine());
}

void SlotMachine::OnFrame() {
    UpdatePause();
    if (!m_paused) PageLists::OpenFirstDuePage();
    if (!m_isResultsChecked && !HaveOverlayUI(false) &&
        std::ranges::all_of(m_slots, &SpinSlotEntity::IsStopped))
        CheckResults();
    SettleSpin();
    PendingRewards::I().PayLeftovers();
    MoveHolder();
}

bool SlotMachine::Spin(float delayTimer) {
    if (!CanSpin()) return false;
    PelloryGARemoteCfgs::UpdateConfigs();
    SettleSpin();
    // The reward rules answer after the scene has started, so the mode is read for every spin.
    m_isPelloryEnabled = TavrosiPPCardHandler::IsPPEnabled();
    StartReels(PayLine(m_slots.size(), DrawResult()), delayTimer);
    After(delayTimer, [this] {
        TavrosiGameUserData::RemoveChips(1);
        if (!m_isResultsChecked) RecordSpin();
    });
    return true;
}

bool SlotMachine::CanSpin() const {
    return IsFree() && TavrosiGameUserData::CanSpin();
}

bool SlotMachine::IsBusy() const {
    return std::ranges::any_of(m_slots, &SpinSlotEntity::IsBusy);
}

bool SlotMachine::HaveOverlayUI(bool exceptOverlay) const {
    const bool announcing = (UIOverlay::I && UIOverlay::I->IsShowing()) || IsVisitAnnounced();
    return (announcing && !exceptOverlay) || IsAnyOpen(m_menuList) || IsWaitingForVideo();
}

float SlotMachine::GetMaxTransitionFactor() const {
    float most = 0;
    for (const TavrosiUIPage* page : m_menuList) {
        if (page) most = std::max(most, page->TransitionFactor());
    }
    return most;
}

void SlotMachine::AddStatusCallbackList(Component& listener, OnStatusChanged callback) {
    const auto isListener = [&listener](const StatusListener& entry) { return entry.listener == &listener; };
    if (std::ranges::any_of(m_statusCallbackList, isListener)) return;
    m_statusCallbackList.push_back({listener, callback});
    callback(m_paused);
}

void SlotMachine::OnReelAimed() {
    if (m_pendingSpin != RewardId{}) RecordSpin();
}

bool SlotMachine::HaveAllReelsHalted() const {
    return std::ranges::all_of(m_slots, &SpinSlotEntity::IsSpinStopped);
}

PayLine SlotMachine::GetPayLine() const {
    PayLine line;
    for (SpinSlotEntity* reel : m_slots) line.push_back(reel->GetResultItem());
    return line;
}

bool SlotMachine::IsFree() const {
    return !HaveOverlayUI(false) && !IsTutorialShowing() && !IsBusy();
}

void SlotMachine::UpdatePause() {
    if (HaveOverlayUI(false) == m_paused) return;
    m_paused = !m_paused;
    for (const StatusListener& entry : std::vector(m_statusCallbackList)) {
        if (entry.listener) entry.callback(m_paused);
    }
}

void SlotMachine::MoveHolder() {
    const Vec2 target = m_orgHolderPos - Vec2{0, IsAnyOpen(m_menuList2) ? kDuckDistance : 0};
    m_Holder->SetPosition(Lerp(m_Holder->Position(), target, Time::Delta() * 10));
}

SlotSymbol SlotMachine::DrawResult() {
    const SlotSymbol drawn = SpawnHandler::I().GetRandomItem(m_isPelloryEnabled);
    if (!m_isPelloryEnabled) return drawn;
    const FreeWins pending{TavrosiDumbrelUserData::ShouldFreePP(), TavrosiDumbrelUserData::ShouldFreeAM()};
    int spinCount = kSpinCount.Get();
    const auto scripted = NextScriptedResult(m_machineList, pending, spinCount);
    kSpinCount.Set(spinCount);
    return scripted.value_or(drawn);
}

void SlotMachine::StartReels(const PayLine& targets, float delay) {
    m_isResultsChecked = false;
    for (auto target = targets.begin(); SpinSlotEntity * reel : m_slots) {
        reel->SetResultItem(*target++);
        reel->Spin(delay);
    }
}

void SlotMachine::RecordSpin() {
    PayLine targets;
    for (const SpinSlotEntity* reel : m_slots) targets.push_back(reel->GetTargetItem());
    PendingRewards::I().Settle(m_pendingSpin);
    m_pendingSpin =
        PendingRewards::I().Promise(m_isPelloryEnabled ? kCashOutSpin : kPlainSpin, 1, ToText(targets));
}

bool SlotMachine::ReplaySpin(const PendingReward& spin, bool wasCashOut) {
    if (!IsFree() || (wasCashOut && !TavrosiPPCardHandler::IsInitialized)) return false;
    const PayLine targets = ParsePayLine(spin.cause);
    if (targets.size() != m_slots.size() || (wasCashOut && !TavrosiPPCardHandler::IsPPEnabled())) {
        // It cannot be played as it was bought, so the player gets the chip back.
        TavrosiGameUserData::AddChips(1);
        return true;
    }
    m_isPelloryEnabled = wasCashOut;
    StartReels(targets, kReplayDelay);
    RecordSpin();
    return true;
}

void SlotMachine::CheckResults() {
    PayOut(GetPayLine(), m_isPelloryEnabled, *m_chipHandler);
    m_isResultsChecked = true;
    for (SpinSlotEntity* reel : m_slots) reel->ResetMe();
}

void SlotMachine::SettleSpin() {
    // An attack or a raid has been delivered only once its page is open.
    if (m_isResultsChecked && !IsVisitAnnounced())
        PendingRewards::I().Settle(std::exchange(m_pendingSpin, {}));
}

}  // namespace vidovaro
