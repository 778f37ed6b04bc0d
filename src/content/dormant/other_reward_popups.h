#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The token popup, the coin popup, the newcomer's gift and the congratulation.
void AddOtherRewardPopups(Node& pages);

}  // namespace vidovaro::content
