/*
 * Runs what reward popups share: presses, videos, owed rewards and closing. Rewards in m_owed are
 * settled when the popup credits them itself, or paid when the page is disabled first. After a
 * collection the holder is hidden, the icons land and the page dismisses itself.
 */
#include "prizes/popups/reward_popup.h"

#include "game/video/game_manager.h"
#include "game/video/watch_button.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro {
namespace {

constexpr float kLingerSeconds = 0.35f;

}  // namespace

void RewardPopup::OnButtonClicked(Button& button) {
    if (!IsOffering() || IsWaitingForVideo()) return;
    TavrosiUIPage::OnButtonClicked(button);
    OnPressed(button);
}

void RewardPopup::OnDisable() {
    TavrosiUIPage::OnDisable();
    PayOwed();
}

void RewardPopup::Watch(Video video, std::initializer_list<BuyButtonBehavior*> buttons) {
    if (!CanWatchVideo(buttons)) return;
    // The callbacks may outlive the popup, so each checks a handle before it runs a function that
    // was passed in and may refer to the popup.
    auto owe = [popup = Handle(this), onWatched = std::move(video.onWatched)] {
        if (popup && onWatched) onWatched();
    };
    auto onAnswer = [popup = Handle(this), onSuccess = std::move(video.onSuccess)](bool success) {
        // If the page was disabled during the video, its OnDisable has already run, so what became
        // owed since is paid here.
        if (popup && success) popup->IsEnabled() ? onSuccess() : popup->PayOwed();
    };
    TavrosiGameManager::I->ShowPPVideoAds(video.name, std::move(onAnswer), std::move(owe));
}

void RewardPopup::SettleOwed() {
    // The list is emptied before the loop, so a call that leads back here cannot handle a reward
    // twice.
    for (const RewardId reward : std::exchange(m_owed, {})) PendingRewards::I().Settle(reward);
}

void RewardPopup::PayOwed() {
    for (const RewardId reward : std::exchange(m_owed, {})) PendingRewards::I().Pay(reward);
}

void RewardPopup::CloseWhenLanded(std::vector<Handle<UIGivePPHandler>> handlers) {
    m_holder->SetActive(false);
    StartRoutine(CloseAfter(std::move(handlers)));
}

Routine RewardPopup::CloseAfter(std::vector<Handle<UIGivePPHandler>> handlers) {
    // Waiting for one handler after another takes as long as the slowest, and an empty handle is
    // passed over.
    for (const Handle<UIGivePPHandler>& handler : handlers) {
        while (handler && !handler->IsDone()) co_await NextFrame();
    }
    co_await Seconds(kLingerSeconds);
    Dismiss();
    OnCollected();
}

void RewardPopup::ShowPart(Node* part, bool show) {
    if (part) part->SetActive(show);
}

}  // namespace vidovaro
