#include "game/video/watch_button.h"

#include "engine/ui/button.h"
#include "framework/feedback/buy_button_behavior.h"
#include "game/video/base_game_manager.h"

namespace vidovaro {

bool CanWatchVideo(std::initializer_list<BuyButtonBehavior*> wobbles) {
    if (BaseGameManager::I && IsVideoLoaded()) return true;
    for (BuyButtonBehavior* wobble : wobbles) {
        if (wobble) wobble->StartBehaviour();
    }
    return false;
}

bool CanWatchVideo(const Button& pressed) {
    return CanWatchVideo({pressed.Owner().Get<BuyButtonBehavior>()});
}

}  // namespace vidovaro
