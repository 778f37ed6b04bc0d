/*
 * Declares the function that adds the booster shop page.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddBoosterShopPage(Node& pages);

}  // namespace vidovaro::content
