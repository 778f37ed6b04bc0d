#pragma once

#include "content/kit/place.h"

namespace vidovaro {

class TerritoryNameBar;

namespace content {

enum class VillageOwner { Player, Computer };

/// The bar beneath the top bar, with its "ChangeNameButton" if the village is the player's.
TerritoryNameBar& BuildNameBar(Node& view, VillageOwner owner);
/// The mark on every opponent, which says that no person plays it.
void ComputerTag(Parent parent, const Place& place);

}  // namespace content

}  // namespace vidovaro
