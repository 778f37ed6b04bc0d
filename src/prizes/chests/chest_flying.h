#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// The winged chest that comes to the village every so often, and gives pearls for a video.
class ChestFlying : public Component {
public:
    /// Seconds that it stays away.
    static constexpr float SHOW_TIMER = 20;

    Handle<Node> m_flyingPPObj;

    /// Arms the chest: the wait for it starts over.
    void Enable() { Rearm(true); }
    void Disable() { Rearm(false); }
    void OnClicked();

private:
    void OnCreate() override { Disable(); }
    void OnFrame() override;
    void Rearm(bool armed);
    Routine Collect();

    float m_timer = 0;
    bool m_isEnable = false;
};

}  // namespace vidovaro
