#pragma once

#include "engine/ui/event_system.h"

namespace vidovaro {

enum class Axis { Horizontal, Vertical };

/// Scrolls a child along one axis by drag and wheel, with inertia and springy ends. The content is at its
/// start (top or left) when its anchored position is 0 on that axis. Put a ClipRect on the same node, and a
/// raycast target on or beneath it.
class ScrollView : public Component, public DragHandler {
public:
    Handle<Node> m_content;
    Axis m_axis = Axis::Vertical;

    /// How far the content is scrolled from its start, in the view's units.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void ScrollTo(float offset);
    /// Units a second, positive toward the end.
    float Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = 0; }
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Place(float offset);
    float Overshoot() const;

    float m_velocity = 0;
    float m_previousOffset = 0;
    bool m_dragging = false;
};

}  // namespace vidovaro
