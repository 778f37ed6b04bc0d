#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The logo over the village at dusk, with a row of hopping symbols.
Node& BuildLoadingScreen(Node& scene);

}  // namespace vidovaro::content
