/*
 * Finds the world rectangle a node is clipped to by intersecting the enabled clips from the node
 * upward.
 */
#include "engine/graphics/clip_rect.h"

#include "engine/graphics/canvas.h"

namespace vidovaro {

Rect ClipRect::WorldRect(const Affine& localToWorld, const Rect& rect) const {
    // Large padding can turn the rectangle inside out: 60 on both sides of a width of 100 puts
    // left at 60 and right at 40.
    const Rect inner = rect.Widened({-padding.left, -padding.bottom, -padding.right, -padding.top});
    return inner.IsEmpty() ? Rect{} : localToWorld.Bounds(inner);
}

std::optional<Rect> ClipRect::Around(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    // A canvas with its own layer cuts off the clips above it, though a clip on its own node still
    // applies.
    const bool inherits = node.Parent() && !(canvas && canvas->IsOwnLayer());
    const std::optional<Rect> outer = inherits ? Around(*node.Parent()) : std::nullopt;

    const auto* clip = node.Get<ClipRect>();
    if (!clip || !clip->IsComponentEnabled()) return outer;
    const Rect own = clip->WorldRect(node.WorldTransform(), node.LocalRect());
    return outer ? own.Intersection(*outer) : own;
}

}  // namespace vidovaro
