/*
 * Runs the page around the wheel: the keys, the video that earns one, and the way out.
 * OnRewardPaid takes the key of a spin at once, but AwaitSpin resets the wheel later, when the
 * reward's popup has closed, a video has succeeded or the wait has refilled the keys. ShowKeys
 * brings the sockets and the video offer in line with the keys held.
 */
#include "game/dormant/wheel/ui_lucky_spin.h"

#include "framework/feedback/buy_button_behavior.h"
#include "framework/pages/all_ui_handler.h"
#include "game/dormant/wheel/lucky_wheel.h"
#include "game/dormant/wheel/spin_key_handler.h"
#include "game/player/game_user_data.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {
namespace {

constexpr float kSecondsAfterAd = 0.1f;

}  // namespace

void UILuckySpin::OnCreate() {
    TavrosiUIPage::OnCreate();
    m_luckyWheel->m_ui = this;
}

void UILuckySpin::OnEnable() {
    ShowKeys();
}

void UILuckySpin::OnRewardPaid() {
    m_spinKeyHandler->OnReward();
}

bool UILuckySpin::AreIconsFlying() const {
    return !m_coinHandler->IsDone() || !m_ppHandler->IsDone();
}

void UILuckySpin::SetFullKeys() {
    TavrosiGameUserData::SetSpinKeys(TavrosiGameUserData::kMaxSpinKeys);
    AwaitSpin();
}

void UILuckySpin::ShowKeys() {
    m_spinKeyHandler->SetUp(*this);
    m_spinAgainHolder->SetActive(!TavrosiGameUserData::CanSpinOld());
}

void UILuckySpin::AwaitSpin() {
    ShowKeys();
    m_luckyWheel->ResetMe();
}

bool UILuckySpin::IsBusy() const {
    return m_luckyWheel->IsStarted() || IsWaitingForVideo();
}

void UILuckySpin::OnButtonClicked(Button& button) {
    // While the wheel is started or a video is awaited no button works, so the page cannot be left
    // in the middle of a spin.
    if (IsBusy()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "SpinWithAdButton")) {
        WatchForKey();
    } else if (IsName(button, "BackButton") || IsName(button, "NoThanksButton")) {
        StartRoutine(Leave(IsName(button, "BackButton")));
    }
}

void UILuckySpin::OnBackButtonDown() {
    if (IsBusy()) return;
    TavrosiUIPage::OnBackButtonDown();
    StartRoutine(Leave(true));
}

void UILuckySpin::WatchForKey() {
    if (!CanWatchVideo({m_spinAgainButton})) return;
    TavrosiGameManager::I->ShowVideoAds(
        TavrosiGameManager::VideoPlace::MoreSpin,
        [page = Handle(this)](bool success) {
            // The handle is tested because the page may be gone when the video ends; the key
            // itself is added by the callback below, which needs no page.
            if (success && page) page->AwaitSpin();
        },
        [] { TavrosiGameUserData::AddSpinKeys(1); });
}

Routine UILuckySpin::Leave(bool askForAd) {
    if (const MergeAdsHandler* ads = MergeAdsHandler::Instance(); ads && ads->CanShowInterstitial()) {
        if (askForAd) UIShowingIAd::ShowAd("LuckSpin", false);
        while (UIShowingIAd::IsShowing()) co_await NextFrame();
        co_await Seconds(kSecondsAfterAd);
    }
    TavrosiAllUIHandler& pages = *TavrosiAllUIHandler::I;
    // Popping is right only while this page is the current menu; otherwise it would close another
    // one, so this page is just disabled.
    pages.IsCurrMenu(typeid(UILuckySpin)) ? pages.PopMenu() : Enable(false);
}

}  // namespace vidovaro
