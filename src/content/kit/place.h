#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro::content {

/// What a piece is put on: a node, a component's node, or the node of another piece.
class Parent {
public:
    Parent(Node& node) : m_node(&node) {}
    Parent(const Component& component) : m_node(&component.Owner()) {}
    template <class Parts>
    requires std::same_as<decltype(Parts::node), Node&> Parent(const Parts& parts) : m_node(&parts.node) {}

    Node& operator*() const { return *m_node; }
    Node* operator->() const { return m_node; }

private:
    Node* m_node;
};

/// Where a piece goes in its parent. The functions below all give the position of the piece's centre. A
/// height that is left out equals the width; a picture with no size has its natural one.
struct Place {
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    void ApplyTo(Node& node) const;
};

/// From the parent's centre; y points up.
Place At(float x, float y, float width = 0, float height = 0);

// Distances from an edge count inward, so they are positive inside the parent.
Place Top(float x, float down, float width = 0, float height = 0);
Place Bottom(float x, float up, float width = 0, float height = 0);
Place Left(float in, float y, float width = 0, float height = 0);
Place Right(float in, float y, float width = 0, float height = 0);
Place TopLeft(float in, float down, float width = 0, float height = 0);
Place TopRight(float in, float down, float width = 0, float height = 0);
Place BottomLeft(float in, float up, float width = 0, float height = 0);
Place BottomRight(float in, float up, float width = 0, float height = 0);

/// Stretches over the parent, less the inset.
Place Fill(float inset = 0);
Place Fill(float left, float bottom, float right, float top);
/// As wide as the parent less `sides` at each end, with its centre that far from the edge.
Place TopBand(float down, float height, float sides = 0);
Place BottomBand(float up, float height, float sides = 0);
/// As high as the parent less `bottom` and `top`, centred across.
Place Column(float width, float bottom, float top);

/// An empty node.
Node& Group(Parent parent, std::string name, const Place& place = Fill());

}  // namespace vidovaro::content
