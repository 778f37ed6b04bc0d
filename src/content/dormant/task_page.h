#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The second quest page, which pays for a video.
void AddTaskPage(Node& pages);

}  // namespace vidovaro::content
