#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The mall and its two announcements.
void AddMallPages(Node& pages);

}  // namespace vidovaro::content
