#pragma once

#include "engine/scene/node.h"

namespace vidovaro {
class RateStarsPage;
}

namespace vidovaro::content {

/// The message box, the text popup and the rating page.
void AddStockPages(Node& pages);
void LayOutRateStars(RateStarsPage& page);
/// The Prefab of the global toast and the waiting icon.
Node& BuildPopUpCanvas(Node& parent);

}  // namespace vidovaro::content
