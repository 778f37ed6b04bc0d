#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A refused button shakes its head for a second, with the failure haptic.
class BuyButtonBehavior : public Component {
public:
    /// Does nothing on an inactive button.
    void StartBehaviour();

private:
    void OnFrame() override;

    float m_timer = 10;
};

}  // namespace vidovaro
