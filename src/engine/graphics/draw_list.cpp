#include "engine/graphics/draw_list.h"

namespace vidovaro {
namespace {

/// A pixel is painted when its centre is covered, so an edge may fall short by less than half of one.
constexpr Margins kCoverSlack = Margins::All(0.4f);

platform::PixelRect ToPixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void DrawList::Begin(const Rect& viewport) {
    m_viewport = viewport;
    m_vertices.clear();
    m_batches.clear();
    m_nearestTextures.clear();
    m_smoothTextures.clear();
}

void DrawList::Add(platform::TextureId texture, platform::Blend blend, SamplingNeed sampling,
                   const Rect& clip, std::span<const platform::Vertex> vertices) {
    const State state{texture, blend, clip};
    if (m_batches.empty() || m_batches.back().state != state) m_batches.push_back({state});
    std::vector<platform::TextureId>* needs = sampling == SamplingNeed::Nearest  ? &m_nearestTextures
                                              : sampling == SamplingNeed::Smooth ? &m_smoothTextures
                                                                                 : nullptr;
    if (needs && (needs->empty() || needs->back() != texture)) needs->push_back(texture);
    m_batches.back().vertexCount += vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::Cover(const Rect& area) {
    const Rect covered = area.Widened(kCoverSlack);
    if (covered.Contains(m_viewport.min) && covered.Contains(m_viewport.max)) Begin(m_viewport);
}

/// A texture is sampled one way for the whole list, since the renderer must finish what it has queued before
/// it changes a texture's filter: at the nearest texel if any draw needs that, else smoothly if any draw
/// needs that.
void DrawList::Submit(platform::Renderer& renderer) {
    std::ranges::sort(m_nearestTextures);
    std::ranges::sort(m_smoothTextures);
    const auto samplingOf = [this](platform::TextureId texture) {
        const bool isSmooth = !std::ranges::binary_search(m_nearestTextures, texture) &&
                              std::ranges::binary_search(m_smoothTextures, texture);
        return isSmooth ? platform::Sampling::Smooth : platform::Sampling::Nearest;
    };
    std::span<const platform::Vertex> vertices = m_vertices;
    for (const auto& [state, vertexCount] : m_batches) {
        if (const auto clip = ToPixels(state.clip.Intersection(m_viewport));
            clip.width > 0 && clip.height > 0) {
            renderer.SetClip(clip);
            renderer.DrawTriangles(state.texture, state.blend, samplingOf(state.texture),
                                   vertices.first(vertexCount));
        }
        vertices = vertices.subspan(vertexCount);
    }
}

}  // namespace vidovaro
