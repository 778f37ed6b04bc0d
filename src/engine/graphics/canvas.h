#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class Graphic;

/// A layer of the picture. Layers are drawn from the lowest sorting order up, equal ones in tree order;
/// graphics under no canvas lie in a layer of order 0. Switching the component off hides the subtree.
/// A root canvas (one with no canvas above it) keeps its node as large as the screen.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
    /// When false, a nested canvas is drawn in its place as part of the canvas above it. When true it is a
    /// layer of its own, which inherits group alpha but no clipping.
    bool overrideSorting = true;

    bool IsRoot() const;
    bool IsOwnLayer() const { return overrideSorting || IsRoot(); }
    /// The order of the layer that this canvas is drawn in.
    int DrawOrder() const;
    /// World units for each unit of the canvas.
    float ScaleFactor() const { return Owner().WorldTransform().xAxis.x; }

    /// The running graphics of this layer in draw order. It sets each one's Depth() to its index.
    std::vector<Graphic*> Graphics() const;

protected:
    void OnEnable() override { FitScreen(); }
    void OnFrame() override;

private:
    friend class CanvasScaler;

    void FitScreen();

    Vec2 m_fittedSize{0};
};

/// Sets the scale of the root canvas on its node.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        /// The reference size always fits, and the canvas grows on the other axis: canvas units are world
        /// units.
        Expand,
        /// The reference width (match 0) or height (match 1) fills the screen, or a mix of the two.
        MatchWidthOrHeight
    };

    Mode mode = Mode::Expand;
    float matchWidthOrHeight = 0;

    /// World units for each unit of the canvas.
    float ScaleFactor() const;

protected:
    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    friend class Canvas;

    void Apply();

    float m_applied = 1;
};

}  // namespace vidovaro
