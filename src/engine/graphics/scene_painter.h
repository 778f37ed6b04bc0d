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
    void Paint(Node& root);
    /// Paints, and reads the colour at a screen point.
    Color ReadPixel(Node& root, Vec2 screenPoint);

private:
    struct Resources;

    platform::Renderer& m_renderer;
    std::unique_ptr<Resources> m_resources;
    int m_framesSincePaint = 0;
};

}  // namespace vidovaro
