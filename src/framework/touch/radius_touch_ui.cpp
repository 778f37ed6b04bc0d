/*
 * Packs the separate radius and offset fields into Margins for the raycaster and unpacks them
 * again. Margins run left, bottom, right, top, unlike the order in which the fields are declared.
 */
#include "framework/touch/radius_touch_ui.h"

#include "engine/graphics/canvas.h"

namespace vidovaro {

Margins TavrosiRadiusTouchUI::TouchRadius() const {
    return {m_touchRadiusLeft, m_touchRadiusBottom, m_touchRadiusRight, m_touchRadiusTop};
}

void TavrosiRadiusTouchUI::SetTouchRadius(Margins radius) {
    // The radii count only while m_overloadGlobalTouchRadius is set, which this leaves as it is.
    m_touchRadiusLeft = radius.left;
    m_touchRadiusBottom = radius.bottom;
    m_touchRadiusRight = radius.right;
    m_touchRadiusTop = radius.top;
}

Margins TavrosiRadiusTouchUI::InnerBorderOffset() const {
    if (!m_useInnerBorderOffset) return {};
    return {m_innerBorderOffsetLeft, m_innerBorderOffsetBottom, m_innerBorderOffsetRight,
            m_innerBorderOffsetTop};
}

void TavrosiRadiusTouchUI::UseInnerBorderOffset(Margins offset) {
    m_useInnerBorderOffset = true;
    m_innerBorderOffsetLeft = offset.left;
    m_innerBorderOffsetBottom = offset.bottom;
    m_innerBorderOffsetRight = offset.right;
    m_innerBorderOffsetTop = offset.top;
}

Canvas* TavrosiRadiusTouchUI::FindCanvas(const Node& node) {
    // The search starts at the parent, so a root node gives null.
    return node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace vidovaro
