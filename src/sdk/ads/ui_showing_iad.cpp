/*
 * Runs a short count-down, starts an interstitial and closes itself when the ad ends or takes too
 * long. OnFrame drives it in two phases, told apart by m_adShownAt: while that is empty the count
 * runs towards StartAd, afterwards each frame checks whether the ad is over. OnEnable resets this
 * state, so the page can be opened again.
 */
#include "sdk/ads/ui_showing_iad.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/bridge/upload_ads_handler.h"

namespace vidovaro {
namespace {

constexpr int kCountFrom = 3;
constexpr float kInvisibleAlpha = 0.0001f;
constexpr float kThanksDelay = 1;
/// The page gives up on an ad that has not appeared, or has not ended, after this many seconds.
constexpr double kAppearTimeout = 3;
constexpr double kEndTimeout = 10;

constexpr const char* kShowingKey = "MENU_SHOWING_AD_TEXT";
constexpr const char* kThanksKey = "MENU_THANKS_AD_TEXT";

}  // namespace

void UIShowingIAd::Open(std::string_view placementName, bool forceShow) {
    MergeAdsHandler::InterstitialName = placementName;
    // An inactive holder is also the signal to OnFrame to start the ad without waiting for the
    // count.
    m_holder->SetActive(!forceShow);
    if (m_darkBG) {
        m_darkBG->color = m_darkCol;
        if (forceShow) m_darkBG->color.a = kInvisibleAlpha;
    }
    Enable(true);
    // Set after Enable, as OnEnable puts the thanks text into the same field.
    m_showAdsText->SetText(Localised(kShowingKey));
}

void UIShowingIAd::OnCreate() {
    TavrosiUIPage::OnCreate();
    I = this;
    if (m_darkBG) m_darkCol = m_darkBG->color;
}

void UIShowingIAd::OnEnable() {
    // A thanks timer left from the previous opening would otherwise replace this opening's text.
    CancelTimer(m_thanksTimer);
    m_timer = 0;
    m_adShownAt.reset();
    m_shownCount = 0;
    ShowMessage(kThanksKey);
    CountDown();
}

void UIShowingIAd::OnFrame() {
    TavrosiUIPage::OnFrame();
    if (!IsEnabled()) return;
    if (m_adShownAt) return CloseWhenAdIsOver();
    CountDown();
    if (m_timer > COUNT_TIME || !m_holder->IsActive()) StartAd();
}

void UIShowingIAd::CountDown() {
    // With a COUNT_TIME of 1 s, 0 s gives 3, 0.4 s gives 3 - 1 = 2 and 0.7 s gives 3 - 2 = 1. At 1
    // s the result would be 0, which the lower bound turns into 1.
    const int count = std::max(1, kCountFrom - static_cast<int>(m_timer * kCountFrom / COUNT_TIME));
    if (std::exchange(m_shownCount, count) != count) m_countText->SetText(std::to_string(count));
}

void UIShowingIAd::StartAd() {
    if (!MergeAdsHandler::Instance()->ShowInterstitial(true, true)) return Dismiss();
    m_adShownAt = Time::Elapsed();
    ShowMessage(kShowingKey);
    m_thanksTimer = After(kThanksDelay, [this] { ShowMessage(kThanksKey); });
}

void UIShowingIAd::CloseWhenAdIsOver() {
    MergeAdsHandler& ads = *MergeAdsHandler::Instance();
    // Both limits run from the start of the ad, not from its appearance: an ad that appears after
    // 2 s is given up at 10 s, not at 12 s.
    const double timeout = TavrosiUploadAdsHandler::InterstitialShown ? kEndTimeout : kAppearTimeout;
    if (ads.IsInterstitialShowing() && Time::Elapsed() - *m_adShownAt < timeout) return;

    ShowMessage(kThanksKey);
    Dismiss();
    ads.ResetTimer(0);
    ads.RequestInterstitial();
}

void UIShowingIAd::ShowMessage(const char* key) {
    m_showAdsText->SetText(Localised(key));
    m_countText->SetText("");
}

}  // namespace vidovaro
