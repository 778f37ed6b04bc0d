/*
 * Keeps a row that counts videos against a deadline up to date, and moves the order on when that
 * stage ends. UpdateAmount reads the terms afresh and redraws; OnFrame then runs the countdown,
 * asks VideoDeadlines for an outcome and has the subclass's End store it. Subclasses supply the
 * stage, its terms and its texts. SetOwned has to come before UpdateAmount, which formats with
 * those texts and does nothing without an owner.
 */
#include "prizes/redeem/video_stages.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/package_entity.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

void VideoStage::UpdateAmount() {
    if (!m_owned) return;
    m_isCounting = m_owned->GetStage() == Stage();
    m_isTimeOver = false;
    m_terms = ReadTerms();
    m_termsOnServerTime = ServerTimeKnown();
    // Videos count from the base in the terms: with a base of 12, a total of 15 and 10 required,
    // the text reads 3/10 and the meter 0.3. Only the meter is clamped, and it is full when no
    // videos are required.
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
    if (m_owned->GetStage() != Stage()) return OnStageEnded();
    if (!ServerTimeKnown()) return m_countdown.ShowUnknown(*m_deliveryText);
    // The stage's start is taken on the service's clock.
    if (!m_termsOnServerTime) return UpdateAmount();
    // One reading of clock and count serves the decision, the label and End, so they cannot
    // disagree.
    const VideoDeadlines::Moment now{ServerNow(), TavrosiSDKMoreApi::GetShowAdNumber()};
    const Outcome outcome = VideoDeadlines::Decide(m_terms, now.counted, now.at);
    m_isTimeOver = outcome == Outcome::TimeOver;
    m_countdown.Show(*m_deliveryText, ORDER_DELIVERY_TIME_FORMAT, m_terms.deadline - now.at);
    // If End stores nothing, a time-over stays on show until the next UpdateAmount, while another
    // outcome is decided again on the next frame.
    if (outcome == Outcome::Waiting || !End(outcome, now)) return;
    // A stage that starts over keeps the widget.
    if (m_owned->GetStage() == Stage()) return UpdateAmount();
    OnStageEnded();
}

void VideoStage::OnStageEnded() {
    // Cleared before the owner is told, so that later frames return early and do not report the
    // same end again.
    m_isCounting = false;
    m_owned->OnStageEnded(Stage());
}

void CurrencyProcessing::SetOwned(TavrosiPackageEntity& item) {
    VideoStage::SetOwned(item);
    MUST_WATCH_FORMAT = Localised("MENU_MUST_WATCH_FORMAT");
    ORDER_DELIVERY_TIME_FORMAT = Localised(item.Is24HExchangeEvent() ? "MENU_ORDER_DELIVERY_TIME_FORMAT2"
                                                                     : "MENU_ORDER_DELIVERY_TIME_FORMAT");
}

VideoStage::Terms CurrencyProcessing::ReadTerms() const {
    return VideoDeadlines::ProcessingTerms(m_owned->Order(), m_owned->GetAdsNumber());
}

bool CurrencyProcessing::End(Outcome outcome, const Moment& /*moment*/) {
    return VideoDeadlines::EndProcessing(m_owned->Order(), outcome, m_owned->GetAmount());
}

void CurrencyOrderRequest::SetOwned(TavrosiPackageEntity& item) {
    VideoStage::SetOwned(item);
    MUST_WATCH_FORMAT = Localised("MENU_ORDER_REQUEST_MUST_WATCH_TEXT");
    // RestartsWhenOver reads m_owned, so this must follow the base SetOwned. End asks the same
    // method, which keeps the text in line with what happens at the deadline.
    ORDER_DELIVERY_TIME_FORMAT =
        Localised(RestartsWhenOver() ? "MENU_ORDER_REQUEST_RESTART_TEXT" : "MENU_ORDER_REQUEST_DESC_TEXT");
}

void CurrencyOrderRequest::Show(TavrosiPackageEntity& item) {
    Owner().SetActive(true);
    SetOwned(item);
    UpdateAmount();
}

void CurrencyOrderRequest::OnFrame() {
    VideoStage::OnFrame();
    // Coins come and go on other rows and pages too.
    if (m_skipLock) m_skipLock->SetActive(!CanAffordSkip());
}

bool CurrencyOrderRequest::RestartsWhenOver() const {
    return m_owned->Is24HExchangeEvent();
}

VideoStage::Terms CurrencyOrderRequest::ReadTerms() const {
    return VideoDeadlines::OrderRequestTerms(m_owned->Order());
}

bool CurrencyOrderRequest::End(Outcome outcome, const Moment& moment) {
    return VideoDeadlines::EndOrderRequest(m_owned->Order(), outcome, RestartsWhenOver(),
                                           m_owned->GetAmount(), moment);
}

void UIPPOrderRequestHandler::Show(TavrosiPackageEntity& item) {
    m_ppItem->sprite = item.GetIconSprite();
    m_valueText->SetText(item.GetValueText());
    CurrencyOrderRequest::Show(item);
}

}  // namespace vidovaro
