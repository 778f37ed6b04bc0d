#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

/// The village behind every page: backdrop, the player's and the opponent's views, the bomb, the coin burst
/// and the VidovaroGameManager. Build it after the game manager, whose roster and pictures it uses.
Node& BuildVillage(Node& scene);

}  // namespace vidovaro::content
