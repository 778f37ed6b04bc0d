#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The counters of the top row, the left column of buttons, and the bars and dialogs over the village.
void AddOverlayPage(Node& pages);

}  // namespace vidovaro::content
