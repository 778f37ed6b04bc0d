#pragma once

#include <memory>

#include "engine/core/math.h"

namespace vidovaro {

namespace platform {
class Renderer;
}

class Node;

/// Draws the scene, and owns the textures that takes. The renderer must outlive it, and is not used before
/// the first Paint.
class ScenePainter {
public:
    explicit ScenePainter(platform::Renderer& renderer);
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    /// The one made last, while it lives.
    static ScenePainter* Current();

    /// Call at the start of every frame, painted or not.
    void BeginFrame();
    /// Draws all canvases in order and then the overlay, inside Screen::Viewport(). It does not present.
    /// Sprites are rasterised on other threads: one shows from the first paint after its copy is ready, and a
    /// large one from a soft draft until then. The first paint waits for them, as a still does.
    void Paint(Node& root) { Paint(root, false); }
    /// As Paint, but waits until every sprite is sharp: the same scene always gives the same picture.
    void PaintStill(Node& root) { Paint(root, true); }
    /// Paints, and reads the colour at a screen point.
    Color ReadPixel(Node& root, Vec2 screenPoint);

    /// Readies what a node that is not shown yet would draw, as it stands now and as if it were shown: its
    /// glyphs and sprites are rasterised on other threads and uploaded over the next paints, and its
    /// textures are uploaded. The glyphs of its inactive parts come too, but not their sprites. One such node
    /// is walked in each paint, after what it draws. A node that is shown by then is passed over, and one
    /// that is gone too.
    void Prepare(Node& node);
    /// Nodes waiting for their walk, or glyphs and sprites on their way.
    bool IsPreparing() const;
    /// Blocks until the glyphs and sprites on the other threads are rasterised, as if those threads were
    /// quick: the next paints take them as they take any that are ready. A paint's own work, its uploads and
    /// walks, still takes the paints that it takes.
    void WaitForThreads() const;
    /// True when the last paint showed every picture in its sharp copy, and nothing in a draft.
    bool WasLastPaintSharp() const;
    /// Glyphs that paints have had to rasterise on the spot, since the start: a prepared page makes none.
    int GlyphsMadeOnTheSpot() const;

private:
    struct Resources;

    void Paint(Node& root, bool still);
    void PrepareNext();

    platform::Renderer& m_renderer;
    std::unique_ptr<Resources> m_resources;
};

}  // namespace vidovaro
