/*
 * Closes a rating page on the back key or its named buttons; the rate button first asks for the
 * rating, and after closing calls m_skipNextInterstitial if it is set.
 */
#include "framework/dormant/older_rating.h"

#include "engine/core/input.h"
#include "framework/maths/helper.h"
#include "framework/sound/sound_manager.h"

namespace vidovaro {

void UIZupRateMenu::OnCreate() {
    instance = this;
    TavrosiUIPage::OnCreate();
}

void UIZupRateMenu::OnFrame() {
    TavrosiUIPage::OnFrame();
    // The IsEnabled test keeps a back press from running Close, with its click sound, on a page
    // that is already disabled.
    if (Input::BackPressed() && IsEnabled()) Close();
}

void UIZupRateMenu::OnButtonClicked(Button& button) {
    if (IsName(button, "MainMenuButton") || IsName(button, "BackButton") || IsName(button, "DarkPanel")) {
        Close();
    } else if (IsName(button, "RateButton")) {
        TavrosiHelper::RateUs(true);
        Close();
        if (m_skipNextInterstitial) m_skipNextInterstitial();
    }
}

void UIZupRateMenu::Close() {
    ZupSoundManager::Click();
    Enable(false);
}

}  // namespace vidovaro
