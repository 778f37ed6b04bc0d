#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;

/// Fades its node in over half a second whenever it is enabled.
class UIFadeIn : public Component {
public:
    static constexpr float FADE_IN_SPEED = 2;

    /// The node's own group when unset.
    Handle<CanvasGroup> m_canvasGroup;

protected:
    void OnEnable() override;
    void OnFrame() override;
};
using UIVornelFadeIn = UIFadeIn;

/// Fades in, and from `m_hideTimer` on fades out over a second and deactivates its node.
class UIFadeInAndOut : public UIFadeIn {
public:
    float m_hideTimer = 2;

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_time = 0;
};

}  // namespace vidovaro
