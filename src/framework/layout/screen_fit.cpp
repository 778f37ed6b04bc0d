/*
 * Adapts the canvas scaler and the main camera to the screen's shape, both by measuring how far
 * the aspect has moved from 9:16 toward an extreme.
 */
#include "framework/layout/screen_fit.h"

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/graphics/canvas.h"

namespace vidovaro {
namespace {

constexpr float kStandardAspect = 9.0f / 16;
constexpr float kTallAspect = 0.46205357f;
constexpr float kWideAspect = 3.0f / 4;

/// How far `aspect` has gone from the standard one toward `extreme`, from 0 to 1.
float Toward(float extreme, float aspect) {
    // Works for extremes on either side, as both differences then share a sign: 0.65625 is halfway
    // to 3:4. An aspect on the other side of the standard clamps to 0.
    return Clamp01((aspect - kStandardAspect) / (extreme - kStandardAspect));
}

}  // namespace

void VornelCanvasSizeHelper::OnResize() {
    OnScreenResize::OnResize();
    if (!m_canvas) m_canvas = Owner().Get<CanvasScaler>();
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (m_canvas) m_canvas->matchWidthOrHeight = m_baseSize - Toward(kTallAspect, aspect) * m_factor;
}

void CameraSizeHelper::OnResize() {
    OnScreenResize::OnResize();
    Camera& camera = Camera::Main();
    const float aspect = camera.Aspect();
    // At most one term is above zero. With the default fields the tallest aspect gives 70 and 3:4
    // gives 55.
    camera.fieldOfView =
        m_baseSize + (Toward(kTallAspect, aspect) - Toward(kWideAspect, aspect) / 2) * m_factor;
}

}  // namespace vidovaro
