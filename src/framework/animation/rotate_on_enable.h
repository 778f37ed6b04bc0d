#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Flips its node in from edge-on whenever it is enabled, in 0.4 s at speed 1.
class ZupRotateOnEnable : public Component {
public:
    float m_delayTimer = 0;
    float m_speedFactor = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_timer = 0;
};

}  // namespace vidovaro
