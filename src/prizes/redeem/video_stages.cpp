#include "prizes/redeem/video_stages.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/package_entity.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

namespace Record = TavrosiDumbrelUserData;

void VideoStage::UpdateAmount() {
    if (!m_owned) return;
    m_isCounting = true;
    m_isTimeOver = false;
    m_terms = ReadTerms();
    m_videoAdsNumber = TavrosiSDKMoreApi::GetShowAdNumber() - m_terms.videoBase;
    m_meter->fillAmount =
        m_terms.videos > 0
            ? Clamp01(static_cast<float>(m_videoAdsNumber) / static_cast<float>(m_terms.videos))
            : 1;
    m_videoProgressText->SetText(Format("{0}/{1}", m_videoAdsNumber, m_terms.videos));
    m_requirementText->SetText(Format(MUST_WATCH_FORMAT, m_terms.videos));
    OnFrame();
}

void VideoStage::OnFrame() {
    if (!m_owned || !m_isCounting || m_isTimeOver) return;
    const TimeSpan left = m_terms.deadline - ServerNow();
    m_isTimeOver = left < TimeSpan::zero();
    m_countdown.Show(*m_deliveryText, ORDER_DELIVERY_TIME_FORMAT, left);
    if (m_isTimeOver) {
        OnTimeOver();
    } else if (IsFinished()) {
        OnVideosWatched();
    }
}

void CurrencyProcessing::SetOwned(TavrosiPackageEntity& item) {
    VideoStage::SetOwned(item);
    MUST_WATCH_FORMAT = Localised("MENU_MUST_WATCH_FORMAT");
    ORDER_DELIVERY_TIME_FORMAT = Localised(item.Is24HExchangeEvent() ? "MENU_ORDER_DELIVERY_TIME_FORMAT2"
                                                                     : "MENU_ORDER_DELIVERY_TIME_FORMAT");
}

VideoStage::Terms CurrencyProcessing::ReadTerms() const {
    return {.videos = m_owned->GetAdsNumber(),
            .videoBase = m_owned->GetItemDeliveryAdNumber(),
            .deadline = m_owned->GetItemDeliveryTime() + PrizeTable::I().PROCESSING_TIME};
}

void CurrencyProcessing::OnVideosWatched() {
    m_owned->ProcessingEnd(true);
}

void CurrencyProcessing::OnTimeOver() {
    m_owned->ProcessingEnd(m_owned->IsWholeBalance());
}

void CurrencyOrderRequest::SetOwned(TavrosiPackageEntity& item) {
    VideoStage::SetOwned(item);
    MUST_WATCH_FORMAT = Localised("MENU_ORDER_REQUEST_MUST_WATCH_TEXT");
    ORDER_DELIVERY_TIME_FORMAT =
        Localised(RestartsWhenOver() ? "MENU_ORDER_REQUEST_RESTART_TEXT" : "MENU_ORDER_REQUEST_DESC_TEXT");
}

void CurrencyOrderRequest::Show(TavrosiPackageEntity& item) {
    Owner().SetActive(true);
    SetOwned(item);
    UpdateAmount();
}

bool CurrencyOrderRequest::RestartsWhenOver() const {
    return m_owned->Is24HExchangeEvent();
}

VideoStage::Terms CurrencyOrderRequest::ReadTerms() const {
    const std::string saveText = m_owned->GetSaveText();
    return {.videos = PrizeTable::I().ORDER_VIDEOS,
            .videoBase = Record::GetItemOrderRequestAd(saveText, m_owned->m_id),
            .deadline = Record::GetOrderRequestDate(saveText, m_owned->m_id) + kOrderRequestTime};
}

void CurrencyOrderRequest::OnVideosWatched() {
    m_owned->OrderRequestEnd(true);
}

void CurrencyOrderRequest::OnTimeOver() {
    if (!RestartsWhenOver()) return m_owned->OrderRequestEnd(false);
    Record::ResetOrderRequestDate(m_owned->GetSaveText(), m_owned->m_id);
    Record::ResetItemOrderRequestAd(m_owned->GetSaveText(), m_owned->m_id);
    UpdateAmount();
}

void UIPPOrderRequestHandler::Show(TavrosiPackageEntity& item) {
    m_ppItem->sprite = item.GetIconSprite();
    m_valueText->SetText(item.GetValueText());
    CurrencyOrderRequest::Show(item);
}

}  // namespace vidovaro
