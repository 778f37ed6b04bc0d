/*
 * Turns pointer movement into erased pixels on a texture that stands in for the cover sprite, and
 * covers it again on request. Each frame CheckDraw makes a stroke, TakesStrokes decides whether it
 * counts, and Draw maps it to pixels; onScratched is called only if the erased share grew.
 * RestoreCanvas takes the cover that the shared worker has ready and orders the next one, handing
 * over the old pixel buffer.
 */
#include "prizes/lottery/eraser_image.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"

namespace vidovaro {
namespace {

/// One thread composes the next covers of every surface. It outlives them all, and a cover that it composes
/// holds its own share of the art.
WorkerPool& CoverWorkers() {
    static WorkerPool workers(1);
    return workers;
}

bool IsReady(const std::future<Covering>& cover) {
    return cover.valid() && cover.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void EraserImage::RestoreCanvas() {
    if (!m_textureDrawingAux) {
        // Read before the sprite is replaced below; from then on this is the source of each new
        // cover.
        m_remTexture = Texture::FromSprite(imageCanvas->sprite);
        m_textureDrawingAux.emplace(m_remTexture->Width(), m_remTexture->Height());
        imageCanvas->sprite = Sprite::FromTexture(m_textureDrawingAux->GetTexture());
    }
    // A cover still being composed stays on its way for the next time.
    Covering covering = IsReady(m_nextCover) ? m_nextCover.get() : Covering::Of(*m_remTexture);
    m_textureDrawingAux->Cover(covering);
    // Taking a cover with get() leaves the future invalid, so the next is ordered here; one still
    // being composed keeps it valid, and no second is started. The pixels move away only after
    // Cover has used them.
    if (!m_nextCover.valid()) ComposeNextCover(std::move(covering.pixels));
}

bool EraserImage::IsNextCoverReady() const {
    return IsReady(m_nextCover);
}

void EraserImage::WaitForNextCover() const {
    if (m_nextCover.valid()) m_nextCover.wait();
}

void EraserImage::ComposeNextCover(std::vector<Color32> buffer) {
    m_nextCover = CoverWorkers().Run([art = m_remTexture, buffer = std::move(buffer)]() mutable {
        return Covering::Of(*art, std::move(buffer));
    });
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
    // Runs before TakesStrokes, also while strokes are refused, so that the last position keeps up
    // and the first accepted stroke does not start from an old place.
    const std::optional<Stroke> stroke = CheckDraw();
    if (!stroke || !TakesStrokes()) return;
    const float shareBefore = GetErasePercentage();
    Draw(*stroke);
    if (onScratched && GetErasePercentage() > shareBefore) onScratched(Screen::ToWorld(stroke->to));
}

std::optional<EraserImage::Stroke> EraserImage::CheckDraw() {
    if (!Input::PointerHeld() && !Input::PointerPressed()) return std::nullopt;
    const Vec2 position = GetMousePos();
    // A new press starts at its own point; otherwise a line would run from where the pointer was
    // last lifted.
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
    // A radius of 23.75 at scale 0.5 becomes 47.5 before conversion. The cap below, 300 for a
    // canvas of 200 by 100, bounds what a tiny scale would give.
    const int radius = Saturate(m_drawingSize / std::abs(imageCanvas->Owner().Scale().x));
    canvas.DrawPencil(ToPixels(stroke.from), ToPixels(stroke.to),
                      std::min(radius, canvas.Width() + canvas.Height()), ToColor32(eraseColor), true);
}

Vec2 EraserImage::ToPixels(Vec2 screenPoint) const {
    const Node& surface = imageCanvas->Owner();
    const Rect rect = surface.LocalRect();
    const Vec2 local = surface.WorldTransform().Inverse().Apply(Screen::ToWorld(screenPoint));
    // With a rect from -50 to 50 and a sprite 200 wide, local x 0 gives 50 * 200 / 100 = 100. The
    // rect must not be empty, which TakesStrokes checks through the bounds.
    return (local - rect.min) * imageCanvas->sprite.Size() / rect.Size();
}

}  // namespace vidovaro
