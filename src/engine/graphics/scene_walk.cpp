/*
 * Flattens a tree of nodes into a list of graphics, each with the transform, rectangle, alpha,
 * clip and layer that it inherits, and sorts it into draw order. Visit goes down depth first and
 * passes the place by value, so siblings do not affect each other. Enter turns the parent's place
 * into the node's, and ends the descent where nothing could show. For a root that is not shown,
 * the ancestors are entered first, from the top down, to build the place it would inherit.
 */
#include "engine/graphics/scene_walk.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "engine/graphics/graphic.h"

namespace vidovaro {
namespace {

class SceneWalk {
public:
    /// With a root to show, components count that are switched on, and the root's own group is taken as
    /// faded in.
    SceneWalk(const Rect& view, std::vector<PlacedGraphic>& graphics, const Node* shownRoot = nullptr,
              bool inactiveToo = false)
        : m_view(view), m_graphics(graphics), m_shownRoot(shownRoot), m_inactiveToo(inactiveToo) {}

    /// `place` arrives as the parent's.
    void Visit(const Node& node, PlacedGraphic place) {
        if (!Enter(node, place)) return;
        for (const auto& component : node.Components()) {
            place.graphic = dynamic_cast<Graphic*>(component.get());
            if (place.graphic && Counts(place.graphic) && place.graphic->color.a > 0)
                m_graphics.push_back(place);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (const Node& child = node.Child(i); child.IsActive() || m_inactiveToo) Visit(child, place);
        }
    }

    /// Turns the parent's place into the node's; false when nothing beneath it could show.
    bool Enter(const Node& node, PlacedGraphic& place) {
        // Both calls need the parent's rectangle, so the transform is taken before the rectangle
        // is replaced.
        place.localToWorld = place.localToWorld * node.LocalTransformIn(place.rect);
        place.rect = node.RectIn(place.rect);
        // The canvas goes first: a layer of its own resets the clip, which the node's own ClipRect
        // must then narrow.
        return place.localToWorld.IsInvertible() && ApplyCanvas(node, place) &&
               ApplyGroupAndClip(node, place);
    }

private:
    // Null does not count, so callers can pass the result of a lookup directly.
    bool Counts(const Component* component) const {
        return component && (m_shownRoot ? component->IsComponentEnabled() : component->IsRunning());
    }

    // An own layer escapes the clips of its ancestors but keeps their alpha. A canvas that does
    // not count hides its whole subtree; a node without one passes.
    bool ApplyCanvas(const Node& node, PlacedGraphic& place) {
        const auto* canvas = node.Get<Canvas>();
        if (canvas && canvas->IsOwnLayer()) {
            place.sortingOrder = canvas->sortingOrder;
            place.layer = ++m_layerCount;
            place.clip = m_view;
        }
        return !canvas || Counts(canvas);
    }

    bool ApplyGroupAndClip(const Node& node, PlacedGraphic& place) const {
        // Nested groups multiply: 0.5 within 0.5 gives 0.25. With a root to show, all groups are
        // ignored, those of its ancestors too.
        if (const auto* group = node.Get<CanvasGroup>(); Counts(group) && !m_shownRoot)
            place.alpha *= Clamp01(group->alpha);
        if (const auto* clip = node.Get<ClipRect>(); Counts(clip)) {
            place.clip = place.clip.Intersection(clip->WorldRect(place.localToWorld, place.rect));
        }
        return place.alpha > 0 && !place.clip.IsEmpty();
    }

    Rect m_view;
    std::vector<PlacedGraphic>& m_graphics;
    const Node* m_shownRoot;
    bool m_inactiveToo;
    int m_layerCount = 0;
};

// Sorting order decides before layer: order 0 in layer 2 comes before order 1 in layer 1. The sort
// must be stable, as graphics of one layer compare equal and have to stay in tree order.
void Sort(std::vector<PlacedGraphic>& graphics) {
    std::ranges::stable_sort(
        graphics, {}, [](const PlacedGraphic& each) { return std::pair(each.sortingOrder, each.layer); });
}

}  // namespace

void ListGraphics(const Node& root, const Rect& view, std::vector<PlacedGraphic>& graphics) {
    graphics.clear();
    PlacedGraphic outside;
    outside.clip = view;
    if (root.IsActive()) SceneWalk(view, graphics).Visit(root, outside);
    Sort(graphics);
}

void ListGraphicsAsShown(const Node& root, const Rect& view, std::vector<PlacedGraphic>& graphics,
                         InactiveParts inactive) {
    graphics.clear();
    std::vector<const Node*> ancestors;
    for (const Node* node = root.Parent(); node; node = node->Parent()) ancestors.push_back(node);
    PlacedGraphic place;
    place.clip = view;
    SceneWalk walk(view, graphics, &root, inactive == InactiveParts::Included);
    // Collected from the parent upwards, hence the reverse. The ancestors' own graphics are not
    // listed, and if one of them cuts off its subtree the list stays empty.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        if (!walk.Enter(**ancestor, place)) return;
    }
    walk.Visit(root, place);
    Sort(graphics);
}

}  // namespace vidovaro
