#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// Scrolls an image's picture vertically without end.
class NoseZoneTexAnim : public Component {
public:
    Handle<Image> m_meshRenderer;
    /// Picture heights a second.
    float m_speed = 1;
    Vec2 m_texOffset{0};

protected:
    void OnFrame() override {
        m_texOffset.y += Time::Delta() * m_speed;
        m_meshRenderer->uvOffset = m_texOffset;
    }
};

}  // namespace vidovaro
