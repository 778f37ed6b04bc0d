/*
 * Steps through a list of sprites on a countdown, advancing at most one sprite a frame however
 * long the frame took.
 */
#include "framework/animation/sprite_animation.h"

#include "engine/graphics/image.h"

namespace vidovaro {

void ZupSpriteAnimation::ShowAnim() {
    m_time = m_timer;
    m_currentFrame = 0;
    ShowCurrentFrame();
    Owner().SetActive(true);
}

void ZupSpriteAnimation::OnFrame() {
    m_time -= Time::Delta();
    if (m_time >= 0) return;
    m_time = m_timer;
    // An empty list wraps too, as 1 >= 0, so without a loop the node deactivates after one period.
    if (++m_currentFrame >= m_list.size()) m_currentFrame = 0;
    if (m_currentFrame == 0 && !m_loop) {
        Owner().SetActive(false);
    } else {
        ShowCurrentFrame();
    }
}

void ZupSpriteAnimation::ShowCurrentFrame() {
    if (!m_spriteRender) m_spriteRender = Owner().Get<Image>();
    if (!m_list.empty()) m_spriteRender->sprite = m_list[m_currentFrame];
}

}  // namespace vidovaro
