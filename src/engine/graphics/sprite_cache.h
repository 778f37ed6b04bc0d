#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/graphics/raster.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_bands.h"

namespace vidovaro {

/// The renderer's copies of sprites. An SVG is rasterised at the size it is drawn, and again for a size that
/// no copy suits once that size has lasted; while an animation scales it, the nearest copy serves. Copies
/// are rasterised on other threads, smallest first, and a picture shows from the frame after its first copy
/// is up. A large picture gets a small draft first, which serves until its sharp copy is up. A still paint
/// rasterises and uploads what it needs on the spot.
///
/// A paint uploads no more than kUploadBytesPerPaint of new textures: the renderer takes fresh memory for
/// each, and touching much of it for the first time makes a frame late on some machines. A copy larger than
/// that goes up in bands (TextureBands) over several paints, and shows once all are up.
class SpriteCache {
public:
    explicit SpriteCache(platform::Renderer& renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// A `still` picture is not one of a sequence, so nothing in it waits for a sharper copy. What the paint
    /// has `uploaded` already counts in its allowance.
    void BeginPaint(bool still, std::size_t uploaded = 0);
    /// Frees the copies that were drawn longest ago until the rest fit the budget, but none of this paint's.
    /// Drafts go last: they are small, and show at once when their picture is drawn again. A copy that
    /// arrives in the next paints makes room the same way before its upload, sparing the last paint's too.
    void EndPaint(std::size_t budgetBytes);

    /// `scale` is pixels for each unit of the sprite's natural size; `restScale` is what that would be with
    /// no node scaled. Until a picture's first copy is ready, its raster has no content.
    Raster Get(const Sprite& sprite, float scale, float restScale);

    static constexpr std::size_t kUploadBytesPerPaint = TextureBands::kMostBytes;

    /// Has a copy for that scale rasterised on another thread, so that the picture shows at once when it is
    /// drawn: its sharp copy, and for a large picture a draft first. A large picture's sharp copy is prepared
    /// only while the prepared copies hold no more than half the budget. A prepared copy is kept apart from
    /// the budget until it is drawn, and then counts and goes like any other. A texture goes up within the
    /// paints' allowance for uploads.
    void Prepare(const Sprite& sprite, float scale);

    /// Copies being rasterised, waiting for a thread or going up, or textures going up.
    bool IsRasterising() const;
    /// Blocks until the copies on the threads are rasterised; they go up from the next paint on, and those
    /// still waiting for a thread start then.
    void WaitForThreads() const;
    /// True when every picture of the last paint showed in its sharp copy: none waited for its first copy
    /// or showed its draft, and none at rest waited for a copy of its size.
    bool WasLastPaintSharp() const { return m_softInLastPaint == 0; }

private:
    struct Copy {
        Raster raster;
        TextureBands bands;
        float scale = 0;
        std::size_t bytes = 0;
        std::int64_t lastPaint = 0;
        /// A small stand-in while the sharp copy was being rasterised.
        bool draft = false;
        /// Not drawn yet since it was prepared.
        bool prepared = false;
    };
    struct Picture {
        Copy& Nearest(float scale);
        bool HasCopyFor(float scale) const;

        std::vector<Copy> copies;
        /// The latest run of paints in which no copy suited and the size wanted stayed about the same.
        std::int64_t firstMisfit = 0;
        std::int64_t lastMisfit = -1;
        float misfitScale = 0;
    };

    /// Premultiplied pixels that await their texture.
    struct Rasterised {
        platform::Bitmap bitmap;
        Copy copy;
    };
    struct Request {
        const SpriteSource* source = nullptr;
        float scale = 0;
        bool draft = false;
        bool prepared = false;

        float Pixels() const;
        /// What the copy holds, which its rasterising holds about twice over.
        std::size_t Bytes() const;
    };
    struct Job {
        Request request;
        std::future<Rasterised> result;
    };
    /// A copy that is rasterised, going up.
    struct Arrival {
        Request request;
        Rasterised rasterised;
    };
    struct TextureEntry {
        TextureBands bands;
        /// Once all bands are up.
        Raster raster{.content = {}};
    };

    static Rasterised Rasterise(const Request& request);

    /// Within the sizes that a copy of the sprite may have.
    static float Bounded(const Sprite& sprite, float scale);
    Raster GetPicture(const SpriteSource& source, float scale, float restScale);
    bool HasSettled(Picture& picture, float scale) const;
    void RequestCopy(const SpriteSource& source, float scale);
    /// A draft for a large picture that has no copy yet.
    static std::optional<Request> DraftFor(const Request& request, const Picture& picture);
    void Enqueue(Request request);
    void StartJobs();
    void FinishJobs();
    /// Uploads arrivals in turn, within what is left of this paint's allowance.
    void UploadArrivals();
    bool IsNeedless(const SpriteSource& source, const Copy& copy);
    /// Frees the copies drawn longest ago until the budget has room for a copy of `bytes`.
    void MakeRoomFor(std::size_t bytes);
    void AddCopy(const SpriteSource& source, Copy copy);
    std::size_t PreparedBytesToCome() const;
    /// What is left of this paint's allowance for uploads, for a next upload of `next`.
    std::size_t UploadAllowance(std::size_t next) const;
    /// Frees the copy drawn longest ago, if that was before paint `keepFrom`.
    bool EvictOldest(bool drafts, std::int64_t keepFrom);
    void Evict(std::size_t budgetBytes, std::int64_t keepFrom);
    /// A texture that is `drawn` goes up whole at once; else within the allowance.
    Raster GetTexture(const std::shared_ptr<Texture>& texture, bool drawn);
    void UploadTexture(const Texture& texture, TextureEntry& entry, std::size_t allowance);
    /// `count` rows of the texture from `first` on, counted from the top, premultiplied in `m_rows`.
    const platform::Bitmap& RowsOf(const Texture& texture, int first, int count);
    void UploadPendingTextures();

    platform::Renderer& m_renderer;
    std::unordered_map<const SpriteSource*, Picture> m_pictures;
    /// The source of an SVG sprite is never freed, so a job may outlast every sprite that shows it.
    std::vector<Job> m_jobs;
    std::vector<Request> m_queue;
    std::vector<Arrival> m_arrivals;
    std::map<std::weak_ptr<Texture>, TextureEntry, std::owner_less<>> m_textures;
    /// Reused for each texture's rows on their way up.
    platform::Bitmap m_rows;
    std::size_t m_uploadedInPaint = 0;
    std::size_t m_bytes = 0;
    /// Of those, what the prepared copies that were never drawn hold: the budget leaves them out.
    std::size_t m_preparedBytes = 0;
    /// As the last paint ended with it.
    std::size_t m_budget = SIZE_MAX;
    std::int64_t m_paint = 0;
    /// Pictures that this paint showed short of their sharp copy, and the last paint's count.
    int m_softInPaint = 0;
    int m_softInLastPaint = 0;
    bool m_still = true;
    /// Last, so that its threads stop before the rest goes.
    WorkerPool m_workers;
};

}  // namespace vidovaro
