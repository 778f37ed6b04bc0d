#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Base of components that follow the screen's size. OnResize runs in the first overlay pass and after
/// every change; an override calls this class's.
class OnScreenResize : public Component {
public:
    virtual void OnResize();
    /// Makes the next pass call OnResize.
    virtual void ResetMe() { m_lastScreenSize = Vec2(-1); }

protected:
    void OnOverlay() override;

private:
    Vec2 m_lastScreenSize{-1};
};

}  // namespace vidovaro
