#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Where a social service would be told of the player's progress. The game uses none.
class SocialHandler : public Component {
public:
    static void Init() {}
    static void LogLevelEvent(int /*id*/, bool /*finished*/) {}
};

}  // namespace vidovaro
