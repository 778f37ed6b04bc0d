#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vidovaro::content {

/// Every kind of worker in each lane of the pavement. A figure stands on its node's position.
std::vector<Prefab> WorkerTemplates();

}  // namespace vidovaro::content
