#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The tutorial's hand and text bar, above the pages.
Node& BuildTutorialOverlay(Node& scene);

}  // namespace vidovaro::content
