#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vidovaro {

class Graphic;
class Node;

/// A graphic, with all that its ancestors decide about it.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Rect rect;
    Affine localToWorld;
    float alpha = 1;
    /// In world units.
    Rect clip;
    int sortingOrder = 0;
    /// Counts the layers in tree order.
    int layer = 0;
};

/// Refills `graphics` with those beneath `root`, in draw order. Subtrees that are inactive, faded out,
/// flattened or clipped away are not entered. `view` is the world rectangle that the screen shows.
void ListGraphics(const Node& root, const Rect& view, std::vector<PlacedGraphic>& graphics);
/// The same for a root that is not shown, as it would be if it were: components count that are switched on,
/// whether or not they run yet, and groups count as faded in. Inactive parts beneath it may be included, as
/// they would be if they were shown too.
enum class InactiveParts : bool { Left, Included };
void ListGraphicsAsShown(const Node& root, const Rect& view, std::vector<PlacedGraphic>& graphics,
                         InactiveParts inactive);

}  // namespace vidovaro
