#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A light that sweeps across a button for two seconds and then rests for two.
class UILightEffect : public Component {
public:
    /// The start and the end of the sweep, as offsets along x.
    Vec2 m_range{0};
    /// Seconds by which it runs ahead of other lights.
    float m_delayTimer = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 m_orgAnchor{0};
};

}  // namespace vidovaro
