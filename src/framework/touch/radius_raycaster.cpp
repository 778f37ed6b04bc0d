/*
 * Finds the graphic for a screen point in two stages. BestGraphic goes through the canvas's
 * graphics, drops those that IsCandidate refuses and keeps the winner of CompareGraphics;
 * RaycastManual then tests that winner for facing and for blocking objects. While a handler
 * exists, it calls RaycastManual and the event system's own Raycast call does nothing, so a touch
 * isn't answered twice.
 */
#include "framework/touch/radius_raycaster.h"

#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "framework/touch/radius_raycast_handler.h"
#include "framework/touch/radius_touch_ui.h"

namespace vidovaro {
namespace {

using Priority = TavrosiRadiusTouchUI::Priority;

// The distance given for a null graphic or one scaled flat. Distances here are squared, so it
// ranks like a point 1,000 units outside the rectangle.
constexpr float kFarAway = 1'000'000;
constexpr float kBlockingRayLength = 10'000;
// The signs of a comparison: negative prefers the first argument, positive the second.
constexpr int kFirst = -1;
constexpr int kSecond = 1;

const TavrosiRadiusTouchUI* TouchOf(const Graphic& graphic) {
    return graphic.Owner().Get<TavrosiRadiusTouchUI>();
}

/// Nothing while the node is scaled flat.
std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint) {
    const Affine toWorld = node.WorldTransform();
    // A node with a scale of zero has no inverse, so no local point exists and callers must handle
    // the empty result.
    if (!toWorld.IsInvertible()) return std::nullopt;
    return toWorld.Inverse().Apply(Screen::ToWorld(screenPoint));
}

Rect InnerRect(const Graphic& graphic) {
    const auto* touch = TouchOf(graphic);
    return graphic.Owner().LocalRect().Widened(touch ? touch->InnerBorderOffset() : Margins{});
}

bool FacesViewer(const Node& node) {
    float tilt = 0;
    // Tilts add up along the parents: a node at 180 degrees under a parent at 180 comes to 360,
    // whose cosine is 1, and faces the viewer again.
    for (const Node* part = &node; part; part = part->Parent()) tilt += part->Tilt();
    return std::cos(tilt * kDegreesToRadians) > 0;
}

/// Ranks a graphic that has a touch component against one that has none; 0 leaves it to depth.
int CompareWithPlain(const Graphic& graphic, Vec2 point) {
    // The graphic must have the touch component, as the pointer isn't checked. A Normal one gives
    // way to the plain graphic when the point lies only in its margin; inside its inner rectangle,
    // depth decides.
    switch (TouchOf(graphic)->m_priority) {
        case Priority::Low: return kSecond;
        case Priority::High: return kFirst;
        default: return TavrosiRadiusRaycaster::IsWithin(&graphic, point).within ? 0 : kSecond;
    }
}

/// 0 when both hold the point.
int CompareByProximity(const Graphic& a, const Graphic& b, Vec2 point) {
    const auto nearA = TavrosiRadiusRaycaster::IsWithin(&a, point);
    const auto nearB = TavrosiRadiusRaycaster::IsWithin(&b, point);
    if (nearA.within && nearB.within) return 0;
    // Equal distances outside both rectangles favour the second argument whichever way round the
    // two are passed, so this can't serve as the ordering of a sort.
    return nearA.distance < nearB.distance ? kFirst : kSecond;
}

}  // namespace

void TavrosiRadiusRaycaster::OnEnable() {
    if (TavrosiRadiusRaycastHandler::I) TavrosiRadiusRaycastHandler::I->AddToList(*this);
}

void TavrosiRadiusRaycaster::OnDisable() {
    if (TavrosiRadiusRaycastHandler::I) TavrosiRadiusRaycastHandler::I->RemoveFromList(*this);
}

void TavrosiRadiusRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    if (!TavrosiRadiusRaycastHandler::I) RaycastManual(event, results);
}

void TavrosiRadiusRaycaster::RaycastManual(const PointerEvent& event, std::vector<RaycastResult>& results) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(event.position)) return;
    const Graphic* hit = BestGraphic(event.position);
    // Facing is tested after the choice, so a winner that faces away means no hit at all, not the
    // runner-up.
    if (!hit || (ignoreReversedGraphics && !FacesViewer(hit->Owner()))) return;

    const float distance =
        eventCamera ? glm::distance(eventCamera->Position(), Vec3{Owner().WorldPosition(), 0}) : 0;
    // With nothing in the way the blocking distance is the largest float, and the hit stands. A
    // blocker exactly as far away as the canvas wins.
    if (BlockingDistance(event.position) <= distance) return;
    results.push_back({hit->Owner(), this, distance, static_cast<int>(results.size()), hit->Depth()});
}

// One pass and no sort: only the best is wanted, and the comparison is not a strict ordering.
const Graphic* TavrosiRadiusRaycaster::BestGraphic(Vec2 point) const {
    const auto* canvas = Owner().Get<Canvas>();
    if (!canvas) return nullptr;
    const Graphic* best = nullptr;
    for (const Graphic* graphic : canvas->Graphics()) {
        // The graphic kept so far is passed first, so a positive result replaces it and a tie of 0
        // keeps it.
        if (IsCandidate(*graphic, point) && (!best || CompareGraphics(*best, *graphic, point) > 0))
            best = graphic;
    }
    return best;
}

bool TavrosiRadiusRaycaster::IsCandidate(const Graphic& graphic, Vec2 point) const {
    if (!graphic.raycastTarget) return false;
    const auto* touch = TouchOf(graphic);
    Margins radius;
    // The component's own radii come first; a component that doesn't override them, or the global
    // flag, brings in the raycaster's radius; otherwise the margin is zero. A graphic 100 units
    // wide with the default radius of 35 on both sides takes touches across 170 units.
    if (touch && touch->m_overloadGlobalTouchRadius) {
        radius = touch->TouchRadius();
    } else if (touch || m_globalRadiusOverload) {
        radius = {m_globalRadiusOverloadX, m_globalRadiusOverloadY, m_globalRadiusOverloadX,
                  m_globalRadiusOverloadY};
    }
    const auto local = ToLocal(graphic.Owner(), point);
    // The graphic's own Raycast must agree as well; the margins alone don't make it a candidate.
    return local && InnerRect(graphic).Widened(radius).Contains(*local) && graphic.Raycast(point);
}

float TavrosiRadiusRaycaster::BlockingDistance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    const auto ask = [&](BlockingObjects kind, const BlockerQuery& query) {
        // A ray needs the camera, so a screen overlay is never blocked. A query that no scene has
        // set is skipped too.
        if (!eventCamera || !query || (blockingObjects != kind && blockingObjects != BlockingObjects::All))
            return;
        const auto hit = query(eventCamera->ScreenToRay(point), kBlockingRayLength, m_BlockingMask);
        nearest = std::min(nearest, hit.value_or(nearest));
    };
    ask(BlockingObjects::ThreeD, blockers3D);
    ask(BlockingObjects::TwoD, blockers2D);
    return nearest;
}

int TavrosiRadiusRaycaster::CompareGraphics(const Graphic& a, const Graphic& b, Vec2 point) const {
    if (&a == &b) return 0;
    const auto* touchA = TouchOf(a);
    const auto* touchB = TouchOf(b);
    int order = 0;
    if (touchA && touchB && touchA->m_priority != touchB->m_priority) {
        order = touchA->m_priority > touchB->m_priority ? kFirst : kSecond;
    } else if ((touchA && touchB) || m_globalRadiusOverload) {
        order = CompareByProximity(a, b, point);
    } else if (touchA || touchB) {
        // CompareWithPlain speaks for its own argument, so the sign is turned when that is `b`: a
        // High `b` gives -1, which becomes 1, and `b` wins.
        order = touchA ? CompareWithPlain(a, point) : -CompareWithPlain(b, point);
    }
    return order != 0 ? order : b.Depth() - a.Depth();
}

TavrosiRadiusRaycaster::Proximity TavrosiRadiusRaycaster::IsWithin(const Graphic* graphic, Vec2 point) {
    const auto local = graphic ? ToLocal(graphic->Owner(), point) : std::nullopt;
    if (!local) return {false, kFarAway};
    const Rect inner = InnerRect(*graphic);
    // How far the point lies beyond the rectangle on each axis, 0 where it doesn't. For a
    // rectangle from 0 to 100 and the point (103, 104) that is (3, 4), and the distance returned
    // is 25, not 5.
    const Vec2 outside = glm::max(glm::max(inner.min - *local, *local - inner.max), 0.0f);
    return {inner.Contains(*local), glm::dot(outside, outside)};
}

int TavrosiRadiusRaycaster::SortingOrder() const {
    const auto* canvas = Owner().Get<Canvas>();
    return canvas ? canvas->DrawOrder() : 0;
}

int TavrosiRadiusRaycaster::SortOrderPriority() const {
    if (eventCamera) return Raycaster::SortOrderPriority();
    // A higher draw order gives a smaller value. The subtraction is done in double because a
    // negative order would overflow an int.
    return Saturate(static_cast<double>(std::numeric_limits<int>::max()) - SortingOrder());
}

Rect TavrosiRadiusRaycaster::RectTransformToScreenSpace(const Node& node) {
    const Rect world = node.WorldBounds();
    const Vec2 low = Screen::FromWorld(world.min);
    const Vec2 high = Screen::FromWorld(world.max);
    const float height = Screen::Size().y;
    // Turning y over swaps the two edges: on a screen 1,000 high, a node from 200 to 300 above the
    // bottom becomes 700 to 800 below the top.
    return {{low.x, height - high.y}, {high.x, height - low.y}};
}

}  // namespace vidovaro
