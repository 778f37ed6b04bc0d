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

}  // namespace vidovaro
