#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

class Image;

/// Shows a sequence of sprites from whenever it is enabled. Without a loop it then deactivates its node.
class ZupSpriteAnimation : public Component {
public:
    /// The node's own image when unset.
    Handle<Image> m_spriteRender;
    /// Seconds for each sprite.
    float m_timer = 0.1f;
    bool m_loop = false;
    std::vector<Sprite> m_list;

    void ShowAnim();

private:
    void OnEnable() override { ShowAnim(); }
    void OnFrame() override;
    void ShowCurrentFrame();

    float m_time = 0;
    std::size_t m_currentFrame = 0;
};

}  // namespace vidovaro
