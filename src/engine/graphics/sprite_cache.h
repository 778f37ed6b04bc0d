#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/raster.h"
#include "engine/graphics/sprite.h"

namespace vidovaro {

/// The renderer's copies of sprites. An SVG is rasterised when first drawn, at the size it is drawn, and
/// again for a size that no copy suits; while an animation scales it, the nearest copy serves. Large copies
/// are rasterised on another thread, and a small draft serves until then.
class SpriteCache {
public:
    explicit SpriteCache(platform::Renderer& renderer) : m_renderer(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// A `still` picture is not one of a sequence, so nothing in it waits for a sharper copy.
    void BeginPaint(bool still);
    /// Frees the copies that were drawn longest ago until the rest fit the budget, but none of this paint's.
    /// Drafts go last: they are small, and spare the main thread when their picture shows again.
    void EndPaint(std::size_t budgetBytes);

    /// `scale` is pixels for each unit of the sprite's natural size; `restScale` is what that would be with
    /// no node scaled.
    Raster Get(const Sprite& sprite, float scale, float restScale);

private:
    struct Copy {
        Raster raster;
        float scale = 0;
        std::size_t bytes = 0;
        std::int64_t lastPaint = 0;
        /// Stood in for a copy that was rasterised on another thread.
        bool draft = false;
    };
    struct Picture {
        Copy& Nearest(float scale);
        bool HasCopyFor(float scale) const;

        std::vector<Copy> copies;
        /// The latest run of paints in which no copy suited.
        std::int64_t firstMisfit = 0;
        std::int64_t lastMisfit = -1;
    };

    /// Premultiplied pixels that await their texture.
    struct Rasterised {
        platform::Bitmap bitmap;
        Copy copy;
    };

    static Rasterised Rasterise(const SpriteSource& source, float scale);

    Raster GetPicture(const SpriteSource& source, float scale, float restScale);
    bool HasWaitedEnough(Picture& picture) const;
    void RequestCopy(const SpriteSource& source, float scale);
    void AddCopy(const SpriteSource& source, Rasterised rasterised);
    void FinishOneJob();
    bool EvictOldest(bool drafts);
    Raster GetTexture(const std::shared_ptr<Texture>& texture);

    platform::Renderer& m_renderer;
    std::unordered_map<const SpriteSource*, Picture> m_pictures;
    /// The source of an SVG sprite is never freed, so a job may outlast every sprite that shows it.
    std::map<const SpriteSource*, std::future<Rasterised>> m_jobs;
    std::map<std::weak_ptr<Texture>, platform::TextureId, std::owner_less<>> m_textures;
    std::size_t m_bytes = 0;
    std::int64_t m_paint = 0;
    bool m_still = true;
    bool m_rasterisedThisPaint = false;
};

}  // namespace vidovaro
