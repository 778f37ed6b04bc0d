#pragma once

#include "framework/feedback/buy_button_behavior.h"

namespace vidovaro {

/// On a watch-video button: StartBehaviour shakes it when no video is loaded.
class VideoAdButtonBehavior final : public BuyButtonBehavior {};

}  // namespace vidovaro
