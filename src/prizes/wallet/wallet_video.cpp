/*
 * Checks that a video can be watched, then wraps the caller's callback in a test of the page and
 * hands it to the game manager.
 */
#include "prizes/wallet/wallet_video.h"

#include "framework/pages/ui_page.h"
#include "game/video/game_manager.h"
#include "game/video/watch_button.h"

namespace vidovaro {

void WatchWalletVideo(TavrosiUIPage& page, const Button& pressed,
                      std::function<void(bool success)> onRewared) {
    if (!CanWatchVideo(pressed)) return;
    // Captures a handle instead of the reference, so that the answer can test whether the page
    // still exists.
    auto onAnswer = [asker = Handle(&page), onRewared = std::move(onRewared)](bool success) {
        if (asker && asker->IsEnabled()) onRewared(success);
    };
    TavrosiGameManager::I->ShowVideoAds(TavrosiGameManager::VideoPlace::WalletAd, std::move(onAnswer));
}

}  // namespace vidovaro
