/*
 * Runs the mall page: it switches between sale and order lists, opens the order form and takes
 * freight payments. Clicks arrive in OnButtonClicked, which chooses the action by button name and
 * finds the row among the button's parents. Opening the form or the orders turns off input to a
 * list, so the ways back must turn it on again.
 */
#include "prizes/mall/mall_page.h"

#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/mall/announcements.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/item_lists.h"
#include "prizes/mall/item_rows.h"
#include "prizes/mall/order_form.h"
#include "prizes/popups/ui_pp_add.h"

namespace vidovaro {
namespace {

void PayFreightOf(const TavrosiOLMall& page, TavrosiOLMallItemEntity* item) {
    if (!item) return;
    // PayFreight returns false both for an unknown time and for lack of funds, so the time is
    // checked here to give the right message. Asking for the time again lets a later click
    // succeed.
    if (!ServerTimeKnown()) {
        UIPopUp::I().ShowFor(page, Localised("MENU_CLOCK_WAIT_TEXT"));
        TavrosiTimeHandler::I().GetTimeFromSever();
    } else if (!item->PayFreight()) {
        UIPopUp::I().ShowFor(page, Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    }
}

}  // namespace

bool TavrosiOLMall::IsOpen() {
    return Prefs::GetBool(AM_OUTLET_OPEN);
}

void TavrosiOLMall::Open() {
    Prefs::SetBool(AM_OUTLET_OPEN, true);
}

void TavrosiOLMall::OnCreate() {
    TavrosiUIPage::OnCreate();
    m_itemHandler->SetUp(*this);
    m_deliverHandler->SetUp(*this);
    m_orderForm->Hide();
    m_deliverHandler->Hide();
    m_couponInformPopup->Hide();
}

void TavrosiOLMall::OnStart() {
    m_helper.AddMenu(typeid(UIPPAdd));
}

void TavrosiOLMall::OnEnable() {
    // OnButtonClicked drops every click while this icon is active, even the exit button, so an
    // icon left on from the last visit would lock the page.
    m_waitingIcon->SetActive(false);
    m_orderForm->Hide();
    m_couponInformPopup->Hide();
    UIPopUp::I().HidePopUp();
    ShowItems();
}

void TavrosiOLMall::ShowItems() {
    m_itemHandler->EnableInteractable();
    m_deliverHandler->Hide();
    // Delivered orders are cleared only on the way back to the items, so they stay visible while
    // the order list is open. This must come before the refresh below, because the sale rows read
    // the same stored orders.
    m_deliverHandler->CheckDelivered();
    m_itemHandler->UpdateAmount();
}

void TavrosiOLMall::FillTexts() {
    for (TavrosiOLMallItemEntity* row : m_itemHandler->m_items) {
        // The list holds its rows by their base type, and only sale rows have FillTexts.
        if (auto* item = dynamic_cast<TavrosiOLMallItem*>(row)) item->FillTexts();
    }
    for (UIPPText* counter : Owner().GetAllInChildren<UIPPText>()) counter->FillText();
}

void TavrosiOLMall::ShowOrders() {
    // The item list stays active while the orders show, so only this keeps its buttons from
    // reacting.
    m_itemHandler->DisableInteractable();
    m_itemHandler->UpdateAmount();
    m_deliverHandler->Show();
}

void TavrosiOLMall::OnButtonClicked(Button& button) {
    if (m_waitingIcon->IsActive()) return;
    TavrosiUIPage::OnButtonClicked(button);
    // Null for buttons outside a row, such as the exit button; the buy and freight handlers check
    // for it.
    auto* item = button.Owner().GetInParents<TavrosiOLMallItemEntity>();
    if (IsName(button, "ExitButton")) return LeaveForLotteryTrial(*this);
    if (IsName(button, "DeliverBackButton")) return ShowItems();
    if (IsName(button, "DeliveringButton")) return ShowOrders();
    if (IsName(button, "OrderExitButton")) return CancelOrderForm();
    if (IsName(button, "OrderConfirmButton")) return m_orderForm->SendReview(*this);
    if (IsName(button, "CouponInformExitButton")) return CloseCouponNotice();
    if (IsName(button, "MallBuyButton")) return ShowOrderForm(item);
    if (IsName(button, "MallPayFreightButton")) {
        PayFreightOf(*this, item);
        // The last coupon may have gone, which changes what the other orders' freight would take.
        m_deliverHandler->UpdateAmount();
    }
}

void TavrosiOLMall::ShowOrderForm(TavrosiOLMallItemEntity* item) {
    if (!item || !item->CanRedeem())
        return UIPopUp::I().ShowFor(*this, Localised("MENU_NOT_ENOUGH_CASH_TEXT"));
    m_itemHandler->DisableInteractable();
    // ShowItems does not turn this back on; the order list regains its input through Show when it
    // is next opened.
    m_deliverHandler->DisableInteractable();
    m_orderForm->Show(*item);
}

void TavrosiOLMall::CancelOrderForm() {
    m_orderForm->Hide();
    // Besides returning to the items, this restores the input that ShowOrderForm turned off.
    ShowItems();
}

void TavrosiOLMall::CloseCouponNotice() {
    m_couponInformPopup->Hide();
    m_deliverHandler->EnableInteractable();
    m_itemHandler->EnableInteractable();
}

}  // namespace vidovaro
