#include "prizes/lottery/eraser_image.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"

namespace vidovaro {

void EraserImage::RestoreCanvas() {
    if (!m_textureDrawingAux) {
        m_remTexture = Texture::FromSprite(imageCanvas->sprite);
        m_textureDrawingAux.emplace(m_remTexture->Width(), m_remTexture->Height());
        imageCanvas->sprite = Sprite::FromTexture(m_textureDrawingAux->GetTexture());
    }
    m_textureDrawingAux->Cover(*m_remTexture);
}

TextureDrawingAux& EraserImage::GetDrawTex() {
    if (!m_textureDrawingAux) RestoreCanvas();
    return *m_textureDrawingAux;
}

Vec2 EraserImage::GetMousePos() {
    return Input::PointerPosition();
}

void EraserImage::SetBrush(Mode mode, float size) {
    m_mode = mode;
    m_drawingSize = size;
}

void EraserImage::OnFrame() {
    const std::optional<Stroke> stroke = CheckDraw();
    if (!stroke || !TakesStrokes()) return;
    const float shareBefore = GetErasePercentage();
    Draw(*stroke);
    if (onScratched && GetErasePercentage() > shareBefore) onScratched(Screen::ToWorld(stroke->to));
}

std::optional<EraserImage::Stroke> EraserImage::CheckDraw() {
    if (!Input::PointerHeld() && !Input::PointerPressed()) return std::nullopt;
    const Vec2 position = GetMousePos();
    const Vec2 from = Input::PointerPressed() ? position : m_prevMousePos.value_or(position);
    m_prevMousePos = position;
    return Stroke{from, position};
}

bool EraserImage::TakesStrokes() {
    const Node& surface = imageCanvas->Owner();
    return m_eraseEnabled && !_globalDisable && !IsScratchFinished() &&
           CanvasGroup::AllowsInteraction(surface) && !surface.WorldBounds().IsEmpty();
}

void EraserImage::Draw(const Stroke& stroke) {
    m_mode = Mode::Eraser;
    TextureDrawingAux& canvas = GetDrawTex();
    const int radius = Saturate(m_drawingSize / std::abs(imageCanvas->Owner().Scale().x));
    canvas.DrawPencil(ToPixels(stroke.from), ToPixels(stroke.to),
                      std::min(radius, canvas.Width() + canvas.Height()), ToColor32(eraseColor), true);
}

Vec2 EraserImage::ToPixels(Vec2 screenPoint) const {
    const Node& surface = imageCanvas->Owner();
    const Rect rect = surface.LocalRect();
    const Vec2 local = surface.WorldTransform().Inverse().Apply(Screen::ToWorld(screenPoint));
    return (local - rect.min) * imageCanvas->sprite.Size() / rect.Size();
}

}  // namespace vidovaro
