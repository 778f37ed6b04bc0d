/*
 * Fills the purchase confirmation for one mall row and carries the purchase through. Show keeps
 * the row, SendReview hands it to the Purchase routine, and Request sends its priced item and
 * leaves the answer to one of two delegates. Both delegates clear m_waiting, which the routine
 * polls each frame; whether the purchase worked is then read from the row's order state.
 */
#include "prizes/mall/order_form.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/mall_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {
namespace {

// An answer that comes at once still leaves the waiting icon up for this long.
constexpr float kLeastWaitSeconds = 2;

}  // namespace

void TavrosiOLMallOrderForm::Show(TavrosiOLMallItemEntity& item) {
    Owner().SetActive(true);
    m_currItem = item;
    m_goodsImage->sprite = item.GetData()->m_icon;
    m_goodsText->SetText(Localised("MENU_SENDREVIEW_PRIZE_TEXT", item.GetData()->m_prize.GetText()));
    m_priceText->SetText(UIPPText::GetCurrencySymbolText(item.GetPrice()));
    m_termsText->SetText(Localised("MENU_MALL_TERMS_FORMAT", item.GetFreightVideos(),
                                   PrizeTable::I().SKIP_PRICE, m_pendingTime.count(),
                                   m_deliveryTime.count()));
}

void TavrosiOLMallOrderForm::Hide() {
    Owner().SetActive(false);
    m_currItem = nullptr;
}

void TavrosiOLMallOrderForm::SendReview(TavrosiOLMall& mallPage) {
    // The routine gets its own handle to the row, so Hide may clear m_currItem while the request
    // is out.
    if (m_currItem) StartRoutine(Purchase(mallPage, m_currItem));
}

Routine TavrosiOLMallOrderForm::Purchase(Handle<TavrosiOLMall> page, Handle<TavrosiOLMallItemEntity> item) {
    page->m_waitingIcon->SetActive(true);
    // Set before Request, which may clear it before it returns; in the reverse order the loop
    // below would never end.
    m_waiting = true;
    Request(*item);
    // Both conditions must fail: an answer after 0.5 seconds still waits until elapsed passes 2,
    // and one after 5 seconds ends the loop at its next check.
    for (float elapsed = 0; m_waiting || elapsed <= kLeastWaitSeconds; elapsed += Time::Delta())
        co_await NextFrame();

    const bool bought = item->GetCurrState() == MallOrderState::PayFreight;
    UIPopUp::I().ShowFor(*page, bought ? REDEEM_SUCCESS_TEXT : Localised("MENU_REDEEM_FAILED_TEXT"));
    bought ? page->ShowOrders() : page->ShowItems();
    page->m_waitingIcon->SetActive(false);
    Hide();
}

void TavrosiOLMallOrderForm::Request(TavrosiOLMallItemEntity& item) {
    const TavrosiSDKMoreItem* priced = item.GetVoskItem();
    // A row without a priced item, or with an order already running, sends nothing but still takes
    // the failure path, as Purchase waits until m_waiting is cleared.
    if (!priced || item.GetCurrState() != MallOrderState::Info) return ReviewFailDelegate();
    // The answer holds the row itself, so that a paid order starts even if the form was hidden meanwhile.
    TavrosiSDKMoreApi::SendReviewByItem(
        *priced,
        [form = Handle(this), row = Handle(&item)](const auto&, const auto&) {
            if (form && row) form->ReviewSuccessDelegate(*row);
        },
        [form = Handle(this)](const auto&, const auto&) {
            if (form) form->ReviewFailDelegate();
        });
}

void TavrosiOLMallOrderForm::ReviewSuccessDelegate(TavrosiOLMallItemEntity& item) {
    // The order starts before m_waiting falls, so that Purchase finds the new state once its wait
    // is over.
    item.StartOrder();
    m_waiting = false;
    TavrosiPPCardHandler::UpdateAllCash();
}

}  // namespace vidovaro
