#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Canvas;
class Painter;

/// A component that draws while it is running, after the graphics of its ancestors and earlier siblings.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether raycasters consider it.
    bool raycastTarget = false;

    /// The standard test: false under a group that does not block raycasts, and where a clip cuts the point
    /// off. It leaves the rectangle to the raycaster, which may widen it.
    bool Raycast(Vec2 screenPoint) const;
    /// The point lies in the node's rectangle.
    bool Contains(Vec2 screenPoint) const;
    /// Running, and not wholly faded, flattened, clipped, off the screen or under a canvas that is off.
    /// Whether something covers it is not asked.
    bool IsVisible() const;

    /// The nearest canvas on this node or above it.
    Canvas* FindCanvas() const;
    /// Its place in the list that Canvas::Graphics last gave; higher is on top. -1 before that.
    int Depth() const { return m_depth; }

    /// Paints in the node's own space, where `rect` is its rectangle; see painter.h. It must not change
    /// the scene, and is not called while `color` is fully transparent.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;

private:
    friend class Canvas;

    int m_depth = -1;
};

}  // namespace vidovaro
