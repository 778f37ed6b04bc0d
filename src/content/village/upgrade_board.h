#pragma once

#include "engine/scene/node.h"

namespace vidovaro {

class UpgradePageBase;

namespace content {

struct UpgradeBoard {
    Node& node;
    Node& upgradeButton;
};

/// The board at the bottom of the screen with the level cards, the step bar, the "UpgradeButton" and the
/// "CancelUpgradeButton".
UpgradeBoard LayOutUpgradeBoard(UpgradePageBase& page);

}  // namespace content

}  // namespace vidovaro
