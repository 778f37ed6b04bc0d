/*
 * Works out a node's rectangle and transform from its anchors, pivot and offsets. The setters only
 * store values; nothing derived is cached, so each query climbs to the root and sees the parents
 * as they are now. SetSize, SetLocalPosition and SetWorldPosition convert against the parent at
 * the time of the call, so a later change to the parent or the anchors can alter the result.
 */
#include "engine/scene/node.h"

namespace vidovaro {

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    return *this;
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    return *this;
}

Node& Node::SetSize(Vec2 size) {
    // The reverse of RectIn: in a parent 400 wide with anchors 0 and 1, a width of 300 stores
    // -100.
    return SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

Node& Node::Stretch(Margins inset) {
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    // With 10 left, 30 right, a pivot of 0.5 and a parent 400 wide, the delta is -40 and the
    // position -10. The pivot lies at 190 and the node spans 10 to 370.
    return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-low - high).SetPosition(low - (low + high) * m_pivot);
}

Node& Node::SetPosition(Vec2 position) {
    m_position = position;
    return *this;
}

Node& Node::SetLocalPosition(Vec2 position) {
    return SetPosition(position - AnchorPointIn(ParentRect()));
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(m_parent ? m_parent->WorldTransform().Inverse().Apply(position) : position);
}

Node& Node::SetScale(Vec2 scale) {
    m_scale = scale;
    return *this;
}

Node& Node::SetRotation(float degrees) {
    m_rotation = degrees;
    return *this;
}

float Node::WorldRotation() const {
    const float sum = std::fmod(m_rotation + (m_parent ? m_parent->WorldRotation() : 0), 360.0f);
    // fmod keeps the sign, so a sum of -90 becomes 270.
    return sum < 0 ? sum + 360 : sum;
}

Node& Node::SetTilt(float degrees) {
    m_tilt = degrees;
    return *this;
}

Affine Node::WorldTransform() const {
    const Affine local = LocalTransformIn(ParentRect());
    return m_parent ? m_parent->WorldTransform() * local : local;
}

Rect Node::RectIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

Affine Node::LocalTransformIn(const Rect& parentRect) const {
    const Vec2 origin = AnchorPointIn(parentRect) + m_position;
    // A tilt of 60 halves the height; beyond 90 the cosine turns negative and the node appears
    // upside down.
    const Vec2 scale{m_scale.x, m_tilt == 0 ? m_scale.y : m_scale.y * std::cos(m_tilt * kDegreesToRadians)};
    if (m_rotation == 0) return {{scale.x, 0}, {0, scale.y}, origin};

    const float cosine = std::cos(m_rotation * kDegreesToRadians);
    const float sine = std::sin(m_rotation * kDegreesToRadians);
    // The two axes are scaled before they are turned, so the scale follows the node's own axes.
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, origin};
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.At(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

}  // namespace vidovaro
