/*
 * Answers whether a video can be asked for, and starts the wobble of the given buttons when it
 * cannot.
 */
#include "game/video/watch_button.h"

#include "engine/ui/button.h"
#include "framework/feedback/buy_button_behavior.h"
#include "game/video/game_manager.h"

namespace vidovaro {

bool CanWatchVideo(std::initializer_list<BuyButtonBehavior*> wobbles) {
    // The callers ask this game's manager for the video.
    if (TavrosiGameManager::I && IsVideoLoaded()) return true;
    for (BuyButtonBehavior* wobble : wobbles) {
        // Null entries are skipped, so a caller may pass a wobble that is not there.
        if (wobble) wobble->StartBehaviour();
    }
    return false;
}

bool CanWatchVideo(const Button& pressed) {
    return CanWatchVideo({pressed.Owner().Get<BuyButtonBehavior>()});
}

}  // namespace vidovaro
