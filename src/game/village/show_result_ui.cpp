/*
 * Presents a result in one routine: the banner unfolds, holds, fades, and may wait for an
 * interstitial before its node is switched off. ShowResultText fills the banner and restarts that
 * routine, so a new result replaces one still on screen. Present reads the icon bar's active state
 * both for the hold time and for the ad.
 */
#include "game/village/show_result_ui.h"

#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "framework/maths/math_helper.h"
#include "framework/pages/all_ui_handler.h"
#include "game/village/cash_offer.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {

void ShowResultUI::ShowResultText(const std::string& text) {
    // The kind of result is recognised by comparing texts, so a caller has to pass exactly the
    // localised string of the key.
    const bool isAttack = text == Localised("MENU_ATTACK_TEXT");
    const bool isRaid = text == Localised("MENU_RAID_TEXT");
    m_attackHolder->SetActive(isAttack);
    m_raidHolder->SetActive(isRaid);
    m_iconBar->SetActive(isAttack || isRaid);
    m_resultText->SetText(text);
    // The previous presentation left this at 0.
    m_barCanvasGroup->alpha = 1;

    StopRoutine(m_presentation);
    m_presentation = StartRoutine(Present());
}

bool ShowResultUI::IsShowing() const {
    return m_barCanvasGroup->Owner().IsActive();
}

void ShowResultUI::ResetMe() {
    m_barCanvasGroup->Owner().SetActive(false);
    m_iconBar->SetActive(false);
}

Routine ShowResultUI::Present() {
    Node& banner = m_barCanvasGroup->Owner().SetActive(true);
    // Adding 5 per second makes the unfolding last about 0.2 seconds.
    for (float t = 0; t <= 1; t += 5 * Time::Delta()) {
        banner.SetScale({1, TavrosiMathHelper::SmoothStep(t)});
        co_await NextFrame();
    }
    banner.SetScale(1);
    co_await Seconds(m_iconBar->IsActive() ? 2 : 1.25f);

    for (float t = 0; t <= 1; t += 5 * Time::Delta()) {
        m_barCanvasGroup->alpha = TavrosiMathHelper::SmoothOut(t);
        co_await NextFrame();
    }
    // The loop may stop short of t = 1, so the end value is set outright.
    m_barCanvasGroup->alpha = 0;

    if (!CashOffer::IsSwitchedOn() && !m_iconBar->IsActive()) {
        UIShowingIAd::ShowAd("NOCASH_SPIN", false);
        while (IsPageEnabled<UIShowingIAd>()) co_await NextFrame();
    }
    banner.SetActive(false);
}

}  // namespace vidovaro
