#pragma once

#include "engine/scene/node.h"

namespace vidovaro {

class BuildingResourcesManager;
class UserResourcesManager;

namespace content {

/// The pictures and descriptions of every building, on a new child of `parent`.
BuildingResourcesManager& BuildBuildingResources(Node& parent);
/// The opponents' flags, on a new child of `parent`.
UserResourcesManager& BuildRoster(Node& parent);

}  // namespace content

}  // namespace vidovaro
