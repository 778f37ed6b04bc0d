#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Sinks the face of a button while it is pressed, and eases it back afterwards.
class PressScale : public Component {
public:
    void SetPressed(bool pressed);

private:
    void OnFrame() override;
    void OnDisable() override { Owner().SetScale(1); }

    bool m_pressed = false;
};

}  // namespace vidovaro
