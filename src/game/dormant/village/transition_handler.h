#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;

/// A shape that zooms until it covers the screen, and later fades away.
class TransitionHandler : public Component {
public:
    static constexpr float MAX_SCALE = 20;

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Node> m_holder;

    void TransitionIn();
    void TransitionOut();
    bool IsInTransition() const { return m_holder->IsActive(); }
    bool IsTransitionInFinished() const { return m_holder->Scale().x >= MAX_SCALE * 0.99f; }

protected:
    void OnCreate() override { m_holder->SetActive(false); }

private:
    Routine Zoom();
    Routine FadeAway();
};

}  // namespace vidovaro
