/*
 * Opens one of two pages about the mall and leads on from each. Check prefers the unlock page when
 * the mall is open or an item was purchased, and otherwise shows the notice once, by its stored
 * flag. Leaving the notice goes through LeaveForLotteryTrial.
 */
#include "prizes/mall/announcements.h"

#include "engine/core/prefs.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/lottery/trial_popup.h"
#include "prizes/mall/mall_page.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

constexpr int kFirstAnnouncingRun = 2;

}  // namespace

void TavrosiOLStoreUnlockEvent::Announce() {
    EnablePage<TavrosiOLStoreUnlockEvent>();
    TavrosiOLMall::Open();
}

void TavrosiOLStoreUnlockEvent::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (!IsName(button, "EnterButton")) return;
    Dismiss();
    EnablePage<TavrosiOLMall>();
}

bool TavrosiOutletWithdrawAnn::Check() {
    if (m_checked || !TavrosiPPCardHandler::IsInitialized || !TavrosiPPCardHandler::IsPPEnabled())
        return false;
    // Spent only once prizes are on, so an earlier call may be repeated; after this line the run
    // gets no second try, even if no page opens.
    m_checked = true;
    // No stored flag limits this branch, so an open mall is announced in every run. For a
    // purchased item, Announce also opens a mall that was still locked.
    if (TavrosiOLMall::IsOpen() || TavrosiRedeemEntityPage::HaveItemPurchased()) {
        TavrosiOLStoreUnlockEvent::Announce();
        return true;
    }
    if (TavrosiGameUserData::GetGameRun() < kFirstAnnouncingRun || IsShown()) return false;
    Announce();
    return true;
}

bool TavrosiOutletWithdrawAnn::IsShown() {
    return Prefs::GetBool(AM_OUTLET_WITHDRAW_ANYAMOUNT);
}

void TavrosiOutletWithdrawAnn::SetShown() {
    Prefs::SetBool(AM_OUTLET_WITHDRAW_ANYAMOUNT, true);
}

void TavrosiOutletWithdrawAnn::Announce() {
    EnablePage<TavrosiOutletWithdrawAnn>();
    SetShown();
}

void TavrosiOutletWithdrawAnn::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "OkButton")) LeaveForLotteryTrial(*this);
}

void LeaveForLotteryTrial(TavrosiUIPage& page) {
    page.Dismiss();
    if (!TavrosiLottTrialPopUp::IsShown()) TavrosiLottTrialPopUp::ShowPopUp();
}

}  // namespace vidovaro
