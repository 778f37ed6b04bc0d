#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "platform/graphics/renderer.h"

namespace vidovaro {

/// What a batch needs of its texture's sampling. Where each texel covers one pixel either way looks the
/// same; the nearest texel is cheaper, and is asked for where that matters more than smoothness.
enum class SamplingNeed : std::uint8_t { Either, Smooth, Nearest };

/// The triangles of one picture, gathered into as few calls of the renderer as their order allows.
/// Rectangles are in window pixels from the top left.
class DrawList {
public:
    /// Empties the list for a picture that fills `viewport`.
    void Begin(const Rect& viewport);
    void Add(platform::TextureId texture, platform::Blend blend, SamplingNeed sampling, const Rect& clip,
             std::span<const platform::Vertex> vertices);
    /// Announces that `area` is about to be painted opaque. If that is everything, what came before is
    /// dropped.
    void Cover(const Rect& area);
    void Submit(platform::Renderer& renderer);

private:
    struct State {
        platform::TextureId texture;
        platform::Blend blend;
        Rect clip;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::size_t vertexCount = 0;
    };

    Rect m_viewport;
    std::vector<platform::Vertex> m_vertices;
    std::vector<Batch> m_batches;
    /// The textures that some batch needs sampled so; a texture may stand more than once.
    std::vector<platform::TextureId> m_nearestTextures;
    std::vector<platform::TextureId> m_smoothTextures;
};

}  // namespace vidovaro
