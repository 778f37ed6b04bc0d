#include "engine/graphics/scene_walk.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "engine/graphics/graphic.h"

namespace vidovaro {
namespace {

class SceneWalk {
public:
    SceneWalk(const Rect& view, std::vector<PlacedGraphic>& graphics) : m_view(view), m_graphics(graphics) {}

    /// `place` arrives as the parent's.
    void Visit(const Node& node, PlacedGraphic place) {
        place.localToWorld = place.localToWorld * node.LocalTransformIn(place.rect);
        place.rect = node.RectIn(place.rect);
        if (!place.localToWorld.IsInvertible() || !ApplyCanvas(node, place) ||
            !ApplyGroupAndClip(node, place))
            return;

        for (const auto& component : node.Components()) {
            place.graphic = dynamic_cast<Graphic*>(component.get());
            if (place.graphic && place.graphic->IsRunning() && place.graphic->color.a > 0)
                m_graphics.push_back(place);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (const Node& child = node.Child(i); child.IsActive()) Visit(child, place);
        }
    }

private:
    bool ApplyCanvas(const Node& node, PlacedGraphic& place) {
        const auto* canvas = node.Get<Canvas>();
        if (canvas && canvas->IsOwnLayer()) {
            place.sortingOrder = canvas->sortingOrder;
            place.layer = ++m_layerCount;
            place.clip = m_view;
        }
        return !canvas || canvas->IsRunning();
    }

    static bool ApplyGroupAndClip(const Node& node, PlacedGraphic& place) {
        if (const auto* group = node.Get<CanvasGroup>(); group && group->IsRunning())
            place.alpha *= Clamp01(group->alpha);
        if (const auto* clip = node.Get<ClipRect>(); clip && clip->IsRunning()) {
            place.clip = place.clip.Intersection(clip->WorldRect(place.localToWorld, place.rect));
        }
        return place.alpha > 0 && !place.clip.IsEmpty();
    }

    Rect m_view;
    std::vector<PlacedGraphic>& m_graphics;
    int m_layerCount = 0;
};

}  // namespace

void ListGraphics(const Node& root, const Rect& view, std::vector<PlacedGraphic>& graphics) {
    graphics.clear();
    PlacedGraphic outside;
    outside.clip = view;
    if (root.IsActive()) SceneWalk(view, graphics).Visit(root, outside);
    std::ranges::stable_sort(
        graphics, {}, [](const PlacedGraphic& each) { return std::pair(each.sortingOrder, each.layer); });
}

}  // namespace vidovaro
