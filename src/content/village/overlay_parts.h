#pragma once

#include "engine/scene/node.h"

namespace vidovaro {

class InputPlayerName;
class ShowFinishedBuilding;
class ShowResultUI;

/// The village's parts of the overlay page. Each places itself on `overlay` and starts hidden.
namespace content {

ShowResultUI& BuildResultBanner(Node& overlay);
/// With the "InputOkButton".
InputPlayerName& BuildNameInput(Node& overlay);
/// With the "NextBuildingButton".
ShowFinishedBuilding& BuildFinishedBuilding(Node& overlay);

}  // namespace content

}  // namespace vidovaro
