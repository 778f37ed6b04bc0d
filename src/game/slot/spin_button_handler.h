#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class SlotMachine;

/// The spin button: a press spins, holding it starts auto-spin, and another press stops that.
class SpinButtonHandler : public Component {
public:
    static constexpr double HOLD_TIME = 0.5;

    Handle<SlotMachine> m_slotMachine;
    /// The three looks: at rest, pressed, and during auto-spin.
    Handle<Node> m_spinImage;
    Handle<Node> m_spinButton;
    Handle<Node> m_stopButton;

    void OnDown();
    /// Auto-spin goes on after the release.
    void OnUp() { m_isDown = m_isHold; }

protected:
    void OnFrame() override;

private:
    void PressSince(double time);
    void Stop() { m_isDown = m_isHold = false; }

    bool m_isDown = false;
    bool m_isHold = false;
    double m_timeSinceDown = 0;
};

}  // namespace vidovaro
