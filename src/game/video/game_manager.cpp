/*
 * Gives each video request a name before the base gateway takes it, and shows the player a popup
 * when the request is refused or the video fails. Both convenience calls end in the four-argument
 * ShowVideoAds, so the checks and the popup are in one place. The name goes into a static field
 * that the next request overwrites, so it is set only once no other video is awaited.
 */
#include "game/video/game_manager.h"

#include <array>

#include "framework/pages/text_popup_menu.h"
#include "sdk/ads/merge_ads_handler.h"

namespace vidovaro {

namespace {

/// In the order of VideoPlace.
constexpr std::array kPlaceNames{"GetStars", "MoreSpin", "ContinuePlay", "Restart",
                                 "Mission",  "WalletAd", "GetMoreChips", "ResetDailyQuest"};

void SayNoVideo() {
    if (UITextPopupMenu::instance) UITextPopupMenu::instance->ShowText("ADS NOT AVAILABLE!", "OK");
}

}  // namespace

void TavrosiGameManager::OnCreate() {
    BaseGameManager::OnCreate();
    // This handle hides the one of the same name in the base class, which IsWaitingForVideo reads.
    I = this;
    // The roster is static and outlives this component, so a manager created later finds it filled
    // and leaves it alone.
    if (m_users.empty() && m_userRSManger) m_userRSManger->Init(m_users);
}

bool TavrosiGameManager::ShowVideoAds(int p, int extraData, OnRewaredCallBack callBack,
                                      OnWatchedCallBack onWatched) {
    // Refused without the popup, since a video is already under way.
    if (IsShowingAds()) return false;
    // A placement outside the table, kNone included, leaves the name alone. That is how the event
    // name set by ShowPPVideoAds gets through here.
    if (p >= 0 && p < std::ssize(kPlaceNames))
        MergeAdsHandler::RewardedVideoName = kPlaceNames[static_cast<std::size_t>(p)];
    if (BaseGameManager::ShowVideoAds(p, extraData, std::move(callBack), std::move(onWatched))) return true;
    SayNoVideo();
    return false;
}

bool TavrosiGameManager::ShowVideoAds(VideoPlace place, OnRewaredCallBack callBack,
                                      OnWatchedCallBack onWatched) {
    return ShowVideoAds(static_cast<int>(place), kNone, std::move(callBack), std::move(onWatched));
}

bool TavrosiGameManager::ShowPPVideoAds(const std::string& eventName, OnRewaredCallBack callBack,
                                        OnWatchedCallBack onWatched) {
    // Checked here as well, because the name is written before the shared overload makes its own
    // check.
    if (IsShowingAds()) return false;
    MergeAdsHandler::RewardedVideoName = eventName;
    return ShowVideoAds(kNone, kNone, std::move(callBack), std::move(onWatched));
}

void TavrosiGameManager::OnRewared(bool success) {
    BaseGameManager::OnRewared(success);
    if (!success) SayNoVideo();
}

}  // namespace vidovaro
