#include "services/sample_video.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"

namespace vidovaro::services {

bool UISampleVideo::Play(std::function<void()> onClosed) {
    auto* page = FindPage<UISampleVideo>();
    if (!page || page->IsEnabled()) return false;
    page->Enable(true);
    page->m_onClosed = std::move(onClosed);
    return true;
}

void UISampleVideo::Enable(bool enable) {
    TavrosiUIPage::Enable(enable);
    if (enable) return ShowMoment(0);
    if (const auto onClosed = std::exchange(m_onClosed, nullptr)) {
        m_firstTip += kTipsPerVideo;
        onClosed();
    }
}

void UISampleVideo::OnButtonClicked(Button& button) {
    if (!IsOver()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "CloseVideoButton")) Dismiss();
}

void UISampleVideo::OnBackButtonDown() {
    if (!IsOver()) return;
    TavrosiUIPage::OnBackButtonDown();
    Dismiss();
}

void UISampleVideo::OnFrame() {
    TavrosiUIPage::OnFrame();
    if (IsEnabled()) ShowMoment(std::min(m_timer, kSeconds));
}

void UISampleVideo::ShowMoment(float seconds) {
    const float progress = seconds / kSeconds;
    m_progress->fillAmount = progress;

    const int tip = m_firstTip + std::min(static_cast<int>(progress * kTipsPerVideo), kTipsPerVideo - 1);
    for (int index = 0; Node * node : m_tips) node->SetActive(index++ == tip % std::ssize(m_tips));

    const int secondsLeft = static_cast<int>(std::ceil(kSeconds - seconds));
    if (std::exchange(m_secondsShown, secondsLeft) != secondsLeft)
        m_countdownText->SetText(std::to_string(secondsLeft));
    m_countdown->SetActive(!IsOver());
    m_closeButton->SetActive(IsOver());
}

}  // namespace vidovaro::services
