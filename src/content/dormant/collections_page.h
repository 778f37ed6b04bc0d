/*
 * Declares the function that adds the collections page, laid out lazily.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddCollectionsPage(Node& pages);

}  // namespace vidovaro::content
