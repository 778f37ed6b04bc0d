/*
 * Turns friendly distances into the anchors, size and position that a node's rectangle takes. The
 * corner and edge functions pin a piece to one point through Anchored, while the Fill, band and
 * Column functions spread the anchors apart, so that their size along a stretched axis is a
 * difference from the parent's and is usually negative. Group applies the result to a new child
 * node.
 */
#include "content/kit/place.h"

namespace vidovaro::content {
namespace {

Place Anchored(Vec2 anchor, Vec2 position, float width, float height) {
    // A height of zero or less becomes the width. With both left out the size stays zero, which
    // Picture takes as a request for the natural size.
    return {position, {width, height > 0 ? height : width}, anchor, anchor};
}

}  // namespace

void Place::ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax).SetSizeDelta(size).SetPosition(position);
}

Place At(float x, float y, float width, float height) {
    return Anchored({0.5f, 0.5f}, {x, y}, width, height);
}

Place Top(float x, float down, float width, float height) {
    return Anchored({0.5f, 1}, {x, -down}, width, height);
}

Place Bottom(float x, float up, float width, float height) {
    return Anchored({0.5f, 0}, {x, up}, width, height);
}

Place Left(float in, float y, float width, float height) {
    return Anchored({0, 0.5f}, {in, y}, width, height);
}

Place Right(float in, float y, float width, float height) {
    return Anchored({1, 0.5f}, {-in, y}, width, height);
}

Place TopLeft(float in, float down, float width, float height) {
    return Anchored({0, 1}, {in, -down}, width, height);
}

Place TopRight(float in, float down, float width, float height) {
    return Anchored({1, 1}, {-in, -down}, width, height);
}

Place BottomLeft(float in, float up, float width, float height) {
    return Anchored({0, 0}, {in, up}, width, height);
}

Place BottomRight(float in, float up, float width, float height) {
    return Anchored({1, 0}, {-in, up}, width, height);
}

Place Fill(float inset) {
    return Fill(inset, inset, inset, inset);
}

Place Fill(float left, float bottom, float right, float top) {
    // Unequal insets shift the centre by half their difference. Fill(50, 26, 50, 18) gives
    // position (0, 4) and size (-100, -44), so in a parent of 740 by 190 the piece is 640 by 146.
    return {Vec2{left - right, bottom - top} / 2.0f, {-left - right, -bottom - top}, {0, 0}, {1, 1}};
}

Place TopBand(float down, float height, float sides) {
    return {{0, -down}, {-2 * sides, height}, {0, 1}, {1, 1}};
}

Place BottomBand(float up, float height, float sides) {
    return {{0, up}, {-2 * sides, height}, {0, 0}, {1, 0}};
}

Place Column(float width, float bottom, float top) {
    return {{0, (bottom - top) / 2}, {width, -bottom - top}, {0.5f, 0}, {0.5f, 1}};
}

Node& Group(Parent parent, std::string name, const Place& place) {
    Node& node = parent->AddChild(std::move(name));
    place.ApplyTo(node);
    return node;
}

}  // namespace vidovaro::content
