#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The older star page and the plain rate-us page.
void AddOlderRatingPages(Node& pages);

}  // namespace vidovaro::content
