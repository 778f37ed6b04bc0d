/*
 * Paints a scene by listing its graphics in draw order, recording them into a draw list and
 * submitting that to the renderer, with the overlay's items recorded last so that they lie on top.
 * The sprite cache, the glyph atlas and the working lists are kept in Resources between paints.
 * Each paint also takes at most one node from the queue that Prepare fills, and draws it into a
 * list that is thrown away, for the sake of the glyphs and sprites it asks for. BeginFrame empties
 * the overlay, so its items have to be added after that and before the paint.
 */
#include "engine/graphics/scene_painter.h"

#include <deque>

#include "engine/core/screen.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/scene_walk.h"
#include "engine/graphics/sprite_cache.h"
#include "engine/graphics/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"

namespace vidovaro {
namespace {

constexpr Color kNight = Color::Hex(0x1A0F3A);
/// Rasterised sprites may take the memory of this many screens, and always at least the minimum.
constexpr std::size_t kSpriteBudgetScreens = 4;
constexpr std::size_t kMinimumSpriteBudget = std::size_t{12} << 20;

ScenePainter* currentPainter = nullptr;

Affine ScreenToWorld() {
    const float scale = 1 / Screen::PixelsPerUnit();
    return {{scale, 0}, {0, scale}, Screen::ToWorld({0, 0})};
}

// The window's y runs downwards, hence the negative scale. The last part is where the world's
// origin lands in the window.
Affine WorldToWindow() {
    const float scale = Screen::PixelsPerUnit();
    return {{scale, 0}, {0, -scale}, Screen::ToWindow(Screen::FromWorld({0, 0}))};
}

// The screen's top left corner comes first, because with y flipped it has the smaller window
// coordinates.
Rect WindowViewport() {
    return {Screen::ToWindow({0, Screen::Height()}), Screen::ToWindow({Screen::Width(), 0})};
}

// At four bytes a pixel, four screens of 800 by 600 take 7.68 million bytes, so the minimum of 12
// MiB applies; four of 1280 by 720 take 14.7 million and exceed it.
std::size_t SpriteBudget() {
    const std::size_t screenBytes = sizeof(Color32) * Screen::Width() * Screen::Height();
    return std::max(kMinimumSpriteBudget, kSpriteBudgetScreens * screenBytes);
}

// The item's rectangles are in screen pixels, so the painter gets the screen's transform, and the
// clip is converted to world units as for the scene's graphics. An item without text is drawn as a
// sprite.
void DrawOverlayItem(Painter& painter, const Overlay::Item& item) {
    const Affine toWorld = ScreenToWorld();
    if (item.clip.IsEmpty()) return;
    painter.Begin(toWorld, 1, toWorld.Bounds(item.clip));
    if (item.text.empty()) {
        painter.UseSprite(item.sprite, item.rect.Size());
        painter.Quad(item.rect, item.color);
        return;
    }
    const TextFormat format{.font = Font::Plain,
                            .fontSize = item.fontSize,
                            .alignment = item.centered ? TextAlign::Center : TextAlign::TopLeft};
    const TextLayout layout = LayOutText(ParsePlainText(item.text), format, item.rect.Size());
    DrawText(painter, layout, item.rect.min, {.color = item.color});
}

}  // namespace

// Paint unpacks these fields by position, so adding, removing or reordering one means changing the
// binding there too.
struct ScenePainter::Resources {
    explicit Resources(platform::Renderer& renderer) : sprites(renderer), glyphs(renderer) {}

    SpriteCache sprites;
    GlyphAtlas glyphs;
    DrawList list;
    // Working list that Paint and PrepareNext both refill. Its graphic pointers are not owned, and
    // are meant for the walk that listed them.
    std::vector<PlacedGraphic> graphics;
    bool hasPainted = false;
    std::deque<Handle<Node>> toPrepare;
};

ScenePainter::ScenePainter(platform::Renderer& renderer)
    : m_renderer(renderer), m_resources(std::make_unique<Resources>(renderer)) {
    currentPainter = this;
}

ScenePainter::~ScenePainter() {
    // A painter made later may have taken this place already, and must keep it.
    if (currentPainter == this) currentPainter = nullptr;
    Overlay::Clear();
}

ScenePainter* ScenePainter::Current() {
    return currentPainter;
}

void ScenePainter::BeginFrame() {
    Overlay::Clear();
}

void ScenePainter::Paint(Node& root, bool still) {
    auto& [sprites, glyphs, list, graphics, hasPainted, toPrepare] = *m_resources;
    // A new glyph page and the sprites' uploads share one allowance.
    const std::size_t glyphBytes = glyphs.BeginPaint(SpriteCache::kUploadBytesPerPaint);
    // Has to follow the glyphs, whose bytes count here as already uploaded. The first paint is
    // treated as a still, so missing sprites are rasterised at once instead of on other threads.
    sprites.BeginPaint(still || !hasPainted, glyphBytes);
    hasPainted = true;
    list.Begin(WindowViewport());

    Painter painter(list, sprites, glyphs, WorldToWindow());
    ListGraphics(root, ScreenToWorld().Bounds({{0, 0}, Screen::Size()}), graphics);
    for (const PlacedGraphic& placed : graphics) {
        painter.Begin(placed.localToWorld, placed.alpha, placed.clip);
        placed.graphic->Draw(painter, placed.rect);
    }
    for (const Overlay::Item& item : Overlay::Items()) DrawOverlayItem(painter, item);

    m_renderer.Clear(ToColor32(kNight));
    list.Submit(m_renderer);
    // Comes after Submit, since it refills the list of graphics, and before EndPaint, which starts
    // jobs for the sprites requested here and then evicts down to the budget.
    PrepareNext();
    sprites.EndPaint(SpriteBudget());
}

void ScenePainter::Prepare(Node& node) {
    m_resources->toPrepare.emplace_back(node);
}

bool ScenePainter::IsPreparing() const {
    const Resources& resources = *m_resources;
    return !resources.toPrepare.empty() || resources.glyphs.IsPreparing() ||
           resources.sprites.IsRasterising();
}

void ScenePainter::WaitForThreads() const {
    m_resources->glyphs.WaitForPrepared();
    m_resources->sprites.WaitForThreads();
}

bool ScenePainter::WasLastPaintSharp() const {
    return m_resources->sprites.WasLastPaintSharp();
}

int ScenePainter::GlyphsMadeOnTheSpot() const {
    return m_resources->glyphs.MadeOnTheSpot();
}

void ScenePainter::PrepareNext() {
    Resources& resources = *m_resources;
    std::deque<Handle<Node>>& toPrepare = resources.toPrepare;
    if (toPrepare.empty()) return;
    const Handle<Node> node = toPrepare.front();
    toPrepare.pop_front();
    // A node that is gone or already shown still uses up this paint's turn; the next in the queue
    // waits for the next paint.
    if (!node || node->IsActiveInScene()) return;

    const Rect view = ScreenToWorld().Bounds({{0, 0}, Screen::Size()});
    const auto walk = [&](InactiveParts inactive, Painter::Purpose purpose) {
        // Into a list of its own, which is never submitted.
        DrawList unseen;
        unseen.Begin(WindowViewport());
        Painter painter(unseen, resources.sprites, resources.glyphs, WorldToWindow(), purpose);
        ListGraphicsAsShown(*node, view, resources.graphics, inactive);
        for (const PlacedGraphic& placed : resources.graphics) {
            painter.Begin(placed.localToWorld, placed.alpha, placed.clip);
            placed.graphic->Draw(painter, placed.rect);
        }
    };
    walk(InactiveParts::Left, Painter::Purpose::Prepare);
    // Parts that the node shows as it opens may still be inactive now: their glyphs are few and small.
    walk(InactiveParts::Included, Painter::Purpose::PrepareGlyphs);
}

Color ScenePainter::ReadPixel(Node& root, Vec2 screenPoint) {
    // A still, so that the colour does not depend on which sprites happen to be ready.
    PaintStill(root);
    // Points outside are moved to the nearest pixel: in a width of 800, x = 812.3 becomes 799.5.
    // The centre matters because y is flipped: if the screen fills a window 600 high, 0.5 becomes
    // 599.5 and truncates to row 599, while 0 would give 600, one row outside.
    const Vec2 pixelCenter = glm::clamp(glm::floor(screenPoint), Vec2{0}, Screen::Size() - 1.0f) + 0.5f;
    const glm::ivec2 pixel = Screen::ToWindow(pixelCenter);
    return ToColor(m_renderer.ReadPixels({pixel.x, pixel.y, 1, 1}).At(0, 0));
}

}  // namespace vidovaro
