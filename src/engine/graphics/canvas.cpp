/*
 * Gathers the graphics of a layer in draw order and keeps root canvases fitted to the screen.
 * CanvasScaler changes the node's scale and then has the canvas fit itself again, since the node's
 * size depends on the scale applied.
 */
#include "engine/graphics/canvas.h"

#include "engine/core/screen.h"
#include "engine/graphics/graphic.h"

namespace vidovaro {
namespace {

void CollectGraphics(const Node& node, std::vector<Graphic*>& graphics) {
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning()) graphics.push_back(graphic);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!child.IsActive()) continue;
        const Canvas* nested = child.Get<Canvas>();
        // A nested canvas that sorts for itself is skipped because it gathers its own graphics;
        // one that is not running hides its subtree.
        if (!nested || (nested->IsRunning() && !nested->overrideSorting)) CollectGraphics(child, graphics);
    }
}

const Canvas* CanvasAbove(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace

bool Canvas::IsRoot() const {
    return CanvasAbove(Owner()) == nullptr;
}

int Canvas::DrawOrder() const {
    // The recursion ends at the root at the latest, which is always its own layer, so CanvasAbove
    // is not null here.
    return IsOwnLayer() ? sortingOrder : CanvasAbove(Owner())->DrawOrder();
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> graphics;
    if (IsRunning()) CollectGraphics(Owner(), graphics);
    int depth = 0;
    for (Graphic* graphic : graphics) graphic->m_depth = depth++;
    return graphics;
}

void Canvas::OnFrame() {
    if (m_fittedSize != Screen::CanvasSize()) FitScreen();
}

void Canvas::FitScreen() {
    m_fittedSize = Screen::CanvasSize();
    if (!IsRoot()) return;
    const auto* scaler = Owner().Get<CanvasScaler>();
    // Dividing by the scale keeps the covered world area the same: at scale 0.5, a 1080 by 1920
    // screen needs a node of 2160 by 3840.
    Owner().SetSize(m_fittedSize / (scaler ? scaler->m_applied : 1));
}

float CanvasScaler::ScaleFactor() const {
    if (mode == Mode::Expand) return 1;
    const Vec2 ratio = Screen::CanvasSize() / Screen::kReferenceSize;
    // Mixing logarithms blends the ratios by multiplication: 4/3 and 1 at match 0.5 give about
    // 1.155.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

void CanvasScaler::Apply() {
    const float factor = ScaleFactor();
    if (factor == m_applied) return;
    auto* canvas = Owner().Get<Canvas>();
    if (!canvas || !canvas->IsRoot()) return;
    // Stored once a root canvas is found, so until then later frames try again, and before
    // FitScreen, which reads it.
    m_applied = factor;
    Owner().SetScale(factor);
    canvas->FitScreen();
}

}  // namespace vidovaro
