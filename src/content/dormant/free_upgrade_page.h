/*
 * Declares the function that adds the free upgrade page.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddFreeUpgradePage(Node& pages);

}  // namespace vidovaro::content
