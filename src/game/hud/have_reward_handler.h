#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

class PPBarBehaviour;

/// Draws the eye to a button while a reward waits behind it.
class HaveRewardHandler : public Component {
public:
    Handle<Node> m_highLightHolder;
    Handle<PPBarBehaviour> m_buttonBehavior;
    /// Asked every frame. Without it, no reward waits.
    std::function<bool()> m_haveReward;

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    std::optional<bool> m_status;
};

}  // namespace vidovaro
