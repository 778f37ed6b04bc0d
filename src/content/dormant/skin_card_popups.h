/*
 * Declares the call that adds both skin card popups to `pages`.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddSkinCardPopups(Node& pages);

}  // namespace vidovaro::content
