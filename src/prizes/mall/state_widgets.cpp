/*
 * Draws the parts of a mall row, one for each state of its order. UpdateAmount lays a part out
 * from the row's data, and OnFrame keeps locks and countdowns up to date between layouts. The
 * parts for freight and waits report through SetFinished that their condition is met, but do not
 * change the order's state themselves.
 */
#include "prizes/mall/state_widgets.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "game/hud/coin_formats.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/mall/item_entity.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

void TavrosiOLMallStateEntity::SetUp(TavrosiOLMallItemEntity& owned) {
    m_owned = owned;
}

bool TavrosiOLMallStateEntity::IsCurrState() const {
    // False until SetUp has given the part a row, so code that runs after this check may use
    // m_owned directly.
    return m_owned && m_owned->GetCurrState() == GetState();
}

void TavrosiOLMallInfo::UpdateAmount() {
    // Without a priced item the part stays as it was, button included.
    if (!m_owned || !m_owned->GetVoskItem()) return;
    FillTexts();
    m_buyButton->SetInteractable(IsCurrState());
    ShowShortMark();
}

void TavrosiOLMallInfo::FillTexts() {
    if (!m_owned || !m_owned->GetVoskItem()) return;
    m_nameText->SetText(m_owned->GetData()->m_name);
    m_priceText->SetText(IsCurrState() ? UIPPText::GetCurrencySymbolText(m_owned->GetPrice())
                                       : Localised("MENU_MALL_PROCESSING_TEXT"));
}

void TavrosiOLMallInfo::ShowShortMark() {
    if (m_shortMark && m_owned) m_shortMark->SetActive(IsCurrState() && !m_owned->CanRedeem());
}

void TavrosiOLMallPayFreight::UpdateAmount() {
    if (!IsCurrState() || !m_owned->GetVoskItem()) return;
    const int needed = m_owned->GetFreightVideos();
    const bool hasCoupon = TavrosiDumbrelUserData::GetCoupons() > 0;
    m_requirementText->SetText(
        Localised(hasCoupon ? "MENU_MALL_COUPON_FREIGHT_FORMAT" : "MENU_MALL_FREIGHT_FORMAT", needed));
    m_couponPriceText->SetText(hasCoupon ? Localised("MENU_MALL_COUPON_PRICE_TEXT")
                                         : CoinFormats::GetPriceText(PrizeTable::I().SKIP_PRICE));

    // Videos are counted as the growth of a running total: a total of 57 against the row's number
    // of 50 gives 7, and with 10 needed the meter fills to 0.7.
    const int watched = TavrosiSDKMoreApi::GetShowAdNumber() - m_owned->GetAdNumber();
    // The comparison also keeps a needed count of 0 from being divided by, as 0 watched already
    // meets it.
    m_meter->fillAmount = watched >= needed ? 1 : static_cast<float>(watched) / static_cast<float>(needed);
    // The text is not capped, so it may read 12/10 while the meter stays at 1.
    m_videoProgressText->SetText(Format("{0}/{1}", watched, needed));
    if (watched >= needed) SetFinished();
}

void TavrosiOLMallPayFreight::OnFrame() {
    if (m_shortMark) m_shortMark->SetActive(IsCurrState() && !TavrosiOLMallItemEntity::CanPayFreight());
}

void MallWait::UpdateAmount() {
    if (!IsCurrState()) return;
    m_isCounting = true;
    // Dropped so that OnFrame reads the end again, since the order's stored start may have changed
    // after the last layout.
    m_end.reset();
    m_format = ReadFormat();
    OnFrame();
}

// Stops the count as well as clearing the flag; the label moves again only after an UpdateAmount
// in the part's own state.
void MallWait::ResetFinished() {
    TavrosiOLMallStateEntity::ResetFinished();
    m_isCounting = false;
    m_end.reset();
}

void MallWait::OnFrame() {
    if (!m_isCounting || IsFinished()) return;
    // Until the server time is known there is nothing to count against, so the end stays unread
    // too.
    if (!ServerTimeKnown()) return m_countdown.ShowUnknown(*m_requirementText);
    if (!m_end) m_end = ReadEnd();
    // A wait of 5 minutes that began at 12:00 has 2 minutes left at 12:03. From 12:05 on it is
    // finished, and later frames return early until ResetFinished.
    const TimeSpan left = *m_end - ServerNow();
    m_countdown.Show(*m_requirementText, m_format, left);
    if (left <= TimeSpan::zero()) SetFinished();
}

DateTime TavrosiOLMallPending::ReadEnd() const {
    return m_owned->GetItemPendingTime() + m_pendingTime;
}

DateTime TavrosiOLMallInDelivering::ReadEnd() const {
    return m_owned->GetInDeliveringDate() + m_time;
}

std::string TavrosiOLMallInDelivering::ReadFormat() const {
    return Localised("MENU_MALL_DELIVERING_FORMAT");
}

void TavrosiOLMallDelivered::UpdateAmount() {
    if (!IsCurrState()) return;
    const auto goods = m_owned->GetOrderedGoods();
    m_requirementText->SetText(goods ? Localised("MENU_MALL_DELIVERED_FORMAT", goods->GetText())
                                     : Localised("MENU_MALL_RETURNED_TEXT"));
}

}  // namespace vidovaro
