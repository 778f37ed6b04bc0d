#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The Prefab of the page manager, with every page of the game beneath it. It also hands the framework
/// the toast's layout and the inline sprites.
Node& BuildPageManager(Node& parent);

}  // namespace vidovaro::content
