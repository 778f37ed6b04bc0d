/*
 * Declares the function that adds the lucky wheel page.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddLuckyWheelPage(Node& pages);

}  // namespace vidovaro::content
