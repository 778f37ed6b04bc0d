/*
 * Answers whether a graphic can be touched or seen, combining its own state with the groups, clips
 * and canvases above it. Raycast and Contains are separate tests: the first ignores the node's
 * rectangle, the second looks at nothing else.
 */
#include "engine/graphics/graphic.h"

#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"

namespace vidovaro {
namespace {

bool IsUnderHiddenCanvas(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    // One canvas that is not running, at any height, is enough, even if a nearer one runs.
    return (canvas && !canvas->IsRunning()) || (node.Parent() && IsUnderHiddenCanvas(*node.Parent()));
}

}  // namespace

bool Graphic::Raycast(Vec2 screenPoint) const {
    if (!IsRunning() || !CanvasGroup::AllowsRaycasts(Owner())) return false;
    const auto clip = ClipRect::Around(Owner());
    return !clip || clip->Contains(Screen::ToWorld(screenPoint));
}

bool Graphic::Contains(Vec2 screenPoint) const {
    const Affine toWorld = Owner().WorldTransform();
    // A node scaled to zero has no inverse, so that is tested first. Testing in the node's own
    // space follows its rotation exactly.
    return toWorld.IsInvertible() &&
           Owner().LocalRect().Contains(toWorld.Inverse().Apply(Screen::ToWorld(screenPoint)));
}

bool Graphic::IsVisible() const {
    const Node& node = Owner();
    if (!IsRunning() || color.a * CanvasGroup::InheritedAlpha(node) <= 0) return false;
    if (IsUnderHiddenCanvas(node) || !node.WorldTransform().IsInvertible()) return false;

    const Rect screen{Screen::ToWorld({0, 0}), Screen::ToWorld(Screen::Size())};
    // Without a clip the screen is intersected with itself, which leaves it unchanged.
    const Rect open = screen.Intersection(ClipRect::Around(node).value_or(screen));
    // A text or a particle system shows although its rectangle has no size.
    return !node.WorldBounds().Widened(Margins::All(0.01f)).Intersection(open).IsEmpty();
}

Canvas* Graphic::FindCanvas() const {
    return Owner().GetInParents<Canvas>();
}

}  // namespace vidovaro
