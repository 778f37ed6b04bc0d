/*
 * Tracks a single press and routes it from the topmost raycast hit to the nearest running handlers
 * up the tree. Pointer and drag targets are chosen separately at pointer down and then kept, so a
 * drag goes on when the pointer leaves the node. Once a drag starts, it takes the press from the
 * pointer target unless both are the same node. Wheel input looks up its target on each call,
 * while keys follow the selection.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"

namespace vidovaro {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler* AsRunning(Component& component) {
    // The handler interfaces do not derive from Component, so this casts across to a sibling base,
    // and gives null where the component lacks it.
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
    const auto handles = [](const auto& component) { return AsRunning<Handler>(*component) != nullptr; };
    while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
    return node;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(const Node* node, void (Handler::*message)(Parameters...), const Arguments&... arguments) {
    // By index: a handler may add components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        // Running is checked just before each call, so a component that an earlier handler stopped
        // gets nothing.
        if (Handler* handler = AsRunning<Handler>(*node->Components()[i])) (handler->*message)(arguments...);
    }
}

}  // namespace

void Raycaster::OnEnable() {
    EventSystem::Current().m_raycasters.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(EventSystem::Current().m_raycasters, this);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> results;
    if (!Rect{Vec2{0}, Screen::Size()}.Contains(screenPoint)) return results;

    const PointerEvent event{.position = screenPoint, .pressPosition = screenPoint};
    for (Raycaster* raycaster : m_raycasters) raycaster->Raycast(event, results);
    // Priority is compared before depth: (1, 0) comes ahead of (0, 9). Full ties keep the order in
    // which the raycasters were registered and appended their hits.
    std::ranges::stable_sort(results, std::greater{}, [](const RaycastResult& result) {
        return std::tuple(result.raycaster ? result.raycaster->SortOrderPriority() : 0, result.depth);
    });
    return results;
}

// Only the best hit counts. If neither it nor an ancestor has the wanted handler, the input goes
// nowhere, and is not passed on to what lies behind.
Node* EventSystem::HitAt(Vec2 screenPoint) const {
    const auto results = RaycastAll(screenPoint);
    return results.empty() ? nullptr : results.front().node.Get();
}

Node* EventSystem::PressTargetAt(Vec2 screenPoint) const {
    return NearestWith<PointerHandler>(HitAt(screenPoint));
}

void EventSystem::PointerDown(Vec2 screenPoint) {
    // A second press without a pointer up closes the first one, with its release and drag end but
    // no click.
    if (m_press) EndPress(false);
    Node* hit = HitAt(screenPoint);
    m_press = Press{.event = {.position = screenPoint, .pressPosition = screenPoint},
                    .target = NearestWith<PointerHandler>(hit),
                    .dragTarget = NearestWith<DragHandler>(hit)};
    // This is null when nothing under the pointer handles presses, so pressing an empty place
    // drops the keyboard selection.
    m_selected = m_press->target;
    Send(m_press->target, &PointerHandler::OnPointerDown, m_press->event);
}

void EventSystem::PointerMove(Vec2 screenPoint) {
    if (!m_press || screenPoint == m_press->event.position) return;
    PointerEvent& event = m_press->event;
    event.delta = screenPoint - event.position;
    event.position = screenPoint;

    // Measured straight from the press point, not along the path. At 2 pixels to the unit, a drag
    // starts 40 pixels away.
    const float travelled = glm::distance(screenPoint, event.pressPosition) / Screen::PixelsPerUnit();
    if (m_press->dragTarget && !m_press->dragging && travelled >= kDragThreshold) BeginDrag();
    if (m_press->dragging) Send(m_press->dragTarget, &DragHandler::OnDrag, event);
}

void EventSystem::BeginDrag() {
    m_press->dragging = true;
    // A node that handles both keeps its press, and can still be clicked when the drag ends over
    // it. Otherwise the target is cleared as its release is sent, so EndPress sends it neither a
    // second release nor a click.
    if (m_press->target != m_press->dragTarget) {
        Send(std::exchange(m_press->target, nullptr), &PointerHandler::OnPointerUp, m_press->event);
    }
    Send(m_press->dragTarget, &DragHandler::OnBeginDrag, m_press->event);
}

void EventSystem::PointerUp(Vec2 screenPoint) {
    // Brings the press to the final point first, since the click test uses the position stored in
    // the event.
    PointerMove(screenPoint);
    if (m_press) EndPress(true);
}

void EventSystem::EndPress(bool mayClick) {
    // The press is copied out and cleared before any handler runs, so input sent from within a
    // handler cannot end it twice.
    const Press press = *std::exchange(m_press, std::nullopt);
    // Asked first: letting go changes a button's look, and with it its rectangle.
    const bool clicked = mayClick && press.target && PressTargetAt(press.event.position) == press.target;
    Send(press.target, &PointerHandler::OnPointerUp, press.event);
    if (clicked) Send(press.target, &PointerHandler::OnPointerClick, press.event);
    if (press.dragging) Send(press.dragTarget, &DragHandler::OnEndDrag, press.event);
}

void EventSystem::Wheel(Vec2 screenPoint, float notches) {
    Send(NearestWith<DragHandler>(HitAt(screenPoint)), &DragHandler::OnWheel, notches);
}

void EventSystem::Type(std::string_view utf8) {
    Send(m_selected, &KeyboardHandler::OnText, utf8);
}

void EventSystem::Backspace() {
    Send(m_selected, &KeyboardHandler::OnBackspace);
}

void EventSystem::Submit() {
    Send(m_selected, &KeyboardHandler::OnSubmit);
}

void CanvasRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    const Canvas* canvas = Owner().Get<Canvas>();
    if (!canvas) return;
    for (const Graphic* graphic : canvas->Graphics()) {
        if (!graphic->raycastTarget || !graphic->Contains(event.position) ||
            !graphic->Raycast(event.position))
            continue;
        results.push_back({.node = &graphic->Owner(),
                           .raycaster = this,
                           .index = static_cast<int>(results.size()),
                           .depth = graphic->Depth()});
    }
}

int CanvasRaycaster::SortOrderPriority() const {
    const Canvas* canvas = Owner().Get<Canvas>();
    return canvas ? canvas->DrawOrder() : 0;
}

}  // namespace vidovaro
