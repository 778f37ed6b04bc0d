#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The slot machine, along the bottom of the screen.
void AddSlotPage(Node& pages);

}  // namespace vidovaro::content
