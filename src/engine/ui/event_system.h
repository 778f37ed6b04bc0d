#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class Raycaster;

struct PointerEvent {
    /// Screen points.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The move since the previous event, in pixels.
    Vec2 delta{0};
};

struct RaycastResult {
    Handle<Node> node;
    Handle<Raycaster> raycaster;
    float distance = 0;
    int index = 0;
    /// The place of the hit graphic in its canvas's draw order.
    int depth = 0;
};

/// Finds what lies under the pointer. It is registered with the event system while it is running, unless a
/// subclass overrides OnEnable and OnDisable without calling these.
class Raycaster : public Component {
public:
    /// Appends the hits.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;
    /// The hits of a raycaster with a higher priority come first; then the deeper hit.
    virtual int SortOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A press goes to every running PointerHandler of the hit node, or of its nearest ancestor that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Ends every press, wherever the pointer is; also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the pointer is still over the handler's node.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Found like a PointerHandler. A drag begins once the pressed pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Mouse-wheel notches over the node; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

/// Keys go to the running KeyboardHandlers of the selected node.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
};

/// Turns the pointer and the keyboard into calls of the handlers above.
class EventSystem {
public:
    static EventSystem& Current();

    /// The hits of all registered raycasters at a screen point, best first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    /// The node whose handlers a press at that point would reach.
    Node* PressTargetAt(Vec2 screenPoint) const;

    /// The node last pressed, unless another was selected since.
    Node* Selected() const { return m_selected; }
    void Select(Node* node) { m_selected = node; }

    void PointerDown(Vec2 screenPoint);
    void PointerMove(Vec2 screenPoint);
    void PointerUp(Vec2 screenPoint);
    void Wheel(Vec2 screenPoint, float notches);
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();

private:
    friend class Raycaster;

    struct Press {
        PointerEvent event;
        Handle<Node> target;
        Handle<Node> dragTarget;
        bool dragging = false;
    };

    Node* HitAt(Vec2 screenPoint) const;
    void BeginDrag();
    void EndPress(bool mayClick);

    std::vector<Raycaster*> m_raycasters;
    std::optional<Press> m_press;
    Handle<Node> m_selected;
};

/// The plain raycaster of a canvas: hits every raycast target whose rectangle holds the point.
class CanvasRaycaster : public Raycaster {
public:
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    int SortOrderPriority() const override;
};

}  // namespace vidovaro
