#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The offer of chips for a video.
void AddMoreChipsPage(Node& pages);

}  // namespace vidovaro::content
