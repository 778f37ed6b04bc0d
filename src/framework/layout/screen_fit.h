#pragma once

#include "framework/layout/screen_resize.h"

namespace vidovaro {

class CanvasScaler;

/// Makes a canvas match the screen's height at 9:16 and wider, and lean toward its width on taller screens.
class VornelCanvasSizeHelper : public OnScreenResize {
public:
    float m_baseSize = 1;
    float m_factor = 0.4f;
    /// The scaler on the same node when it is not set.
    Handle<CanvasScaler> m_canvas;

    void OnResize() override;
};

/// Widens the camera's field of view on screens taller than 9:16, and narrows it on wider ones.
class CameraSizeHelper : public OnScreenResize {
public:
    float m_baseSize = 60;
    float m_factor = 10;

    void OnResize() override;
};

}  // namespace vidovaro
