#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Canvas;

/// Gives the graphic on its node a touch margin and a priority of its own. Lengths are in the node's units.
class TavrosiRadiusTouchUI : public Component {
public:
    enum class Priority { Low, Normal, High };

    static constexpr float kDefaultRadius = 35;

    /// Use these radii in place of the raycaster's.
    bool m_overloadGlobalTouchRadius = true;
    float m_touchRadiusLeft = kDefaultRadius;
    float m_touchRadiusTop = kDefaultRadius;
    float m_touchRadiusRight = kDefaultRadius;
    float m_touchRadiusBottom = kDefaultRadius;
    /// The offsets grow the rectangle that counts as the graphic itself; the radii lie around that.
    bool m_useInnerBorderOffset = false;
    float m_innerBorderOffsetLeft = 0;
    float m_innerBorderOffsetTop = 0;
    float m_innerBorderOffsetRight = 0;
    float m_innerBorderOffsetBottom = 0;
    Priority m_priority = Priority::Normal;

    Margins TouchRadius() const;
    void SetTouchRadius(Margins radius);
    /// Zero while the offsets are not used.
    Margins InnerBorderOffset() const;
    void UseInnerBorderOffset(Margins offset);

    /// The nearest canvas above `node`.
    static Canvas* FindCanvas(const Node& node);
};

}  // namespace vidovaro
