#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The wallets and the right column of buttons, which show in cash-out mode.
void AddTopBarPage(Node& pages);

}  // namespace vidovaro::content
