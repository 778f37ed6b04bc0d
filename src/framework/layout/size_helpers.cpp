/*
 * Holds small components that fit a node's size, scale or border to a sprite, a list or a pair of
 * markers, some once and some in every frame.
 */
#include "framework/layout/size_helpers.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace vidovaro {

void UIFixedSize::OnCreate() {
    m_image = Owner().Get<Image>();
    m_vOrgScale = Owner().Scale();
    if (m_image) m_overrideSprite = m_image->sprite;
}

void UIFixedSize::OnEnable() {
    if (!m_image || m_image->DisplayedSprite() == m_overrideSprite) return;
    m_overrideSprite = m_image->DisplayedSprite();
    const Vec2 size = m_overrideSprite.Size();
    const float longer = std::max(size.x, size.y);
    // Starts from the original scale so that changes of sprite don't add up. A 200 by 100 sprite
    // gives factors of 1 and 0.5.
    if (longer > 0) Owner().SetScale(m_vOrgScale * size / longer);
}

void UIListAutoResize::OnFrame() {
    if (!m_holderList) return;
    // With the default fields, a list 300 wide still gives 450.
    const float width = std::max(m_fXMinSize, m_holderList->Size().x - m_fItemSize + m_fExtra);
    Owner().SetSize({width, Owner().Size().y});
}

void UIScalable::OnStart() {
    if (auto* image = Owner().Get<Image>()) image->overrideSprite = image->sprite.WithBorder(m_border);
}

void UIResize::OnFrame() {
    if (!m_canvas || !m_beginMarker || !m_endMarker) return;
    const int axis = m_bYAxis ? 1 : 0;
    const Vec2 span = m_endMarker->WorldPosition() - m_beginMarker->WorldPosition();
    // Dividing by the canvas's scale factor turns the distance into canvas units; the other axis
    // keeps its size from creation.
    m_vSize[axis] = std::abs(span[axis]) / m_canvas->ScaleFactor();
    Owner().SetSize(m_vSize);
}

}  // namespace vidovaro
