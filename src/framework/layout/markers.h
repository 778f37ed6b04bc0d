#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A node that only marks a place: its graphic is hidden when it starts.
class ZupMarker : public Component {
protected:
    void OnStart() override;
};

/// Stays at the middle of one edge of the screen.
class ZupScreenMarker : public ZupMarker {
public:
    enum class Marker { Top, Left, Bottom, Right };

    Marker marker = Marker::Top;

    /// The world position as of the last late frame.
    Vec2 GetPos() const { return m_pos; }
    void UpdateMarker();

protected:
    void OnCreate() override { m_pos = Owner().WorldPosition(); }
    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec2 m_pos{0};
};

/// Marks what would make way for a notch in the display. A window has none.
class TopMarkerNotch : public Component {
public:
    static bool HasNotch() { return false; }
};

}  // namespace vidovaro
