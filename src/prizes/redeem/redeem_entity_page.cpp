/*
 * Takes redeem requests and stage button presses from the page to the item, and settles the
 * balance once a request is granted. An answer from the request dialog arrives in OnItemRedeemed
 * or OnItemRedeemFailed, and both go through CloseRequest, which lifts the wait and marks the
 * pages dirty. Presses on stage buttons go through OnStageButtonClicked, which looks up the item
 * the button sits in and has that item end its stage. CurrWallet, which is static, decides how a
 * price is taken, so it has to be right when an answer is handled.
 */
#include "prizes/redeem/redeem_entity_page.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/mall/announcements.h"
#include "prizes/mall/mall_page.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/send_review_handler.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/wallet_video.h"
#include "prizes/wallet/withdrawals.h"

namespace vidovaro {
namespace {

/// News of an order stays up this much longer than other toasts.
constexpr float kOrderNewsDelay = 1;

constexpr std::string_view kStagePassButtons[] = {"PPRedeemProcessButton", "PPRedeemSkipAdsButton",
                                                  "PPRedeemPassButton"};

void TakePrice(const TavrosiPackageEntity& item) {
    const std::string_view currency = NameOf(item.m_currency);
    // The record is overwritten here, not reduced: with 100 held and 30 paid, GetCash gives 70 and
    // 70 is stored. Subtracting the price as well would charge it twice.
    if (TavrosiPPCardHandler::IsNormalWallet()) {
        // The reward rules have taken it from their balance already.
        TavrosiDumbrelUserData::SetCarats(currency, TavrosiPPCardHandler::GetCash(currency));
    } else {
        // In the other wallets the amount comes off here. It is the one SendReview stored under
        // the item's id: 8 stored against a balance of 8 leaves 0.
        TavrosiDumbrelUserData::RemoveCarats(
            currency, Withdrawals(TavrosiPPCardHandler::CurrWallet).GetAmount(item.m_id));
    }
}

}  // namespace

bool TavrosiRedeemEntityPage::HaveItemPurchased() {
    return Prefs::GetBool(HAVE_FIRST_PURCHASE);
}

void TavrosiRedeemEntityPage::SetItemPurchased() {
    if (!HaveItemPurchased()) Prefs::SetBool(HAVE_FIRST_PURCHASE, true);
}

void TavrosiRedeemEntityPage::ShowPopupText(const std::string& text, float delay) {
    UIPopUp::I().ShowFor(*this, text, delay);
}

void TavrosiRedeemEntityPage::OnItemRedeemed(TavrosiPackageEntity& item) {
    if (!item.IsSkin()) TakePrice(item);
    item.StartProcessing();
    CloseRequest();
}

void TavrosiRedeemEntityPage::OnItemRedeemFailed(TavrosiPackageEntity& /*item*/) {
    CloseRequest();
    ShowPopupText(Localised("MENU_REDEEM_FAILED_TEXT"));
}

void TavrosiRedeemEntityPage::OnItemProcessEndNew(TavrosiPackageEntity& item, bool success) {
    // Success shows no toast; the item only refreshes its row.
    success ? item.UpdateAmount() : ShowPopupText(Localised("MENU_REDEEM_FAIL_TEXT"), kOrderNewsDelay);
}

void TavrosiRedeemEntityPage::OnItemOrderEnd(bool success) {
    ShowPopupText(Localised(success ? "MENU_REDEEM_STAGE_DONE_TEXT" : "MENU_REDEEM_FAIL_TEXT"),
                  kOrderNewsDelay);
}

void TavrosiRedeemEntityPage::Exit() {
    TavrosiAllUIHandler::I->PopMenu();
    Dismiss();
    // CurrWallet outlives the page, so without this reset later calls of IsNormalWallet would
    // still answer for the wallet just left.
    TavrosiPPCardHandler::CurrWallet = Wallet::Normal;
    if (!TavrosiOLMall::IsOpen() && HaveItemPurchased()) TavrosiOLStoreUnlockEvent::Announce();
}

void TavrosiRedeemEntityPage::OnRewared(bool success) {
    if (success) UpdateAmounts();
}

// True means the press was dealt with, even if all it did was show a message; false leaves the
// button to the caller.
bool TavrosiRedeemEntityPage::OnStageButtonClicked(Button& button) {
    if (IsName(button, "PPRedeemWatchButton")) {
        WatchWalletVideo(*this, button, [this](bool success) { OnRewared(success); });
        return true;
    }
    auto* item = button.Owner().GetInParents<TavrosiPackageEntity>();
    const std::string& name = button.Owner().Name();
    // The name is checked before the clock, so that an unrelated button is handed back without a
    // message about the time.
    if (!item || !std::ranges::count(kStagePassButtons, name)) return false;
    if (!ServerTimeKnown()) {
        // Whether the stage is still open, and when the next one starts, is the service's to say.
        SayClockUnknown(*this);
    } else if (name == "PPRedeemProcessButton") {
        item->ProcessingEnd(true);
    } else if (name == "PPRedeemSkipAdsButton") {
        SkipVideos(*item);
    } else {
        item->WaitingForTransferEnd();
    }
    UpdateAmounts();
    return true;
}

void TavrosiRedeemEntityPage::SkipVideos(TavrosiPackageEntity& item) {
    // Tested before any coins go, so a press that comes after the stage has ended costs nothing.
    if (!item.IsOrderRequest()) return;
    if (!CanAffordSkip()) return ShowPopupText(Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    TavrosiGameUserData::RemoveCoins(PrizeTable::I().SKIP_PRICE);
    item.OrderRequestEnd(true);
}

void TavrosiRedeemEntityPage::CloseRequest() {
    HideWaitingIcon();
    m_sendReveiwHandler->Hide();
    // Set after a failure too, since both outcomes pass through here.
    _isDirty = true;
}

void TavrosiRedeemEntityPage::AnnounceOrder(const TavrosiPackageEntity& item) {
    // An item that is not in its processing stage gets no announcement.
    if (item.IsProcessing())
        ShowPopupText(Localised("MENU_REDEEM_SUCCESS_TEXT", item.GetPrizeText()), kOrderNewsDelay);
}

void SayClockUnknown(TavrosiRedeemEntityPage& page) {
    page.ShowPopupText(Localised("MENU_CLOCK_WAIT_TEXT"));
    TavrosiTimeHandler::I().GetTimeFromSever();
}

void TavrosiRedeemEntityPage::SayNotEnoughCash() {
    ShowPopupText(Localised("MENU_NOT_ENOUGH_CASH_TEXT"));
}

}  // namespace vidovaro
