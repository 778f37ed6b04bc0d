#include "engine/graphics/sprite_cache.h"

#include "engine/graphics/sprite_source.h"
#include "engine/graphics/texture.h"

namespace vidovaro {
namespace {

constexpr float kLargestSide = 4096;
constexpr float kSmallestSide = 8;
/// A copy suits while its resolution is within these factors of the one wanted.
constexpr float kSoftest = 0.93f;
constexpr float kSharpest = 1.45f;
/// Below this factor a copy is too blurred to show even in passing.
constexpr float kUnbearable = 0.6f;
/// Longer than a pop takes to overshoot and settle.
constexpr int kPaintsBeforeRefining = 20;
/// A copy of up to this many pixels is quick enough to make on the spot.
constexpr float kQuickPixels = 2 * 256 * 256;
/// The size of a draft, which serves for the few frames until the copy made on another thread is ready.
constexpr float kDraftPixels = 128 * 128;
/// Each job holds its picture twice over.
constexpr std::size_t kMostJobs = 2;

bool Suits(float copyScale, float scale) {
    return copyScale >= scale * kSoftest && copyScale <= scale * kSharpest;
}

/// Any copy that suits is nearer than any that does not, and being too soft counts double.
float Mismatch(float copyScale, float scale) {
    const float excess = copyScale >= scale ? copyScale / scale - 1 : 2 * (scale / copyScale - 1);
    return Suits(copyScale, scale) ? excess : excess + 1;
}

platform::Bitmap Premultiplied(platform::Bitmap bitmap) {
    Premultiply(bitmap);
    return bitmap;
}

}  // namespace

SpriteCache::~SpriteCache() {
    for (const auto& [source, picture] : m_pictures) {
        for (const Copy& copy : picture.copies) m_renderer.DestroyTexture(copy.raster.texture);
    }
    for (const auto& [texture, id] : m_textures) m_renderer.DestroyTexture(id);
}

void SpriteCache::BeginPaint(bool still) {
    ++m_paint;
    m_still = still;
    m_rasterisedThisPaint = false;
    FinishOneJob();
}

void SpriteCache::EndPaint(std::size_t budgetBytes) {
    std::erase_if(m_textures, [this](const auto& entry) {
        if (entry.first.expired()) m_renderer.DestroyTexture(entry.second);
        return entry.first.expired();
    });
    while (m_bytes > budgetBytes && (EvictOldest(false) || EvictOldest(true))) {
    }
}

Raster SpriteCache::Get(const Sprite& sprite, float scale, float restScale) {
    const SpriteSource& source = *sprite.Source();
    if (source.texture) return GetTexture(source.texture);
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const auto bounded = [side](float wanted) {
        return std::max(kSmallestSide / side, std::min(kLargestSide / side, wanted));
    };
    return GetPicture(source, bounded(scale), bounded(restScale));
}

SpriteCache::Copy& SpriteCache::Picture::Nearest(float scale) {
    return *std::ranges::min_element(copies, {},
                                     [scale](const Copy& copy) { return Mismatch(copy.scale, scale); });
}

bool SpriteCache::Picture::HasCopyFor(float scale) const {
    return std::ranges::any_of(copies, [scale](const Copy& copy) { return Suits(copy.scale, scale); });
}

Raster SpriteCache::GetPicture(const SpriteSource& source, float scale, float restScale) {
    Picture& picture = m_pictures[&source];
    if (!picture.HasCopyFor(scale)) {
        const bool atRest = std::abs(scale / restScale - 1) < 0.001f;
        const bool tooSoft = picture.copies.empty() || picture.Nearest(scale).scale < scale * kUnbearable;
        // What is scaled down for the moment is usually growing to its size at rest.
        const float heading = std::max(scale, restScale);
        if (m_still || atRest || HasWaitedEnough(picture)) {
            RequestCopy(source, scale);
        } else if (tooSoft && !picture.HasCopyFor(heading)) {
            RequestCopy(source, heading);
        }
    }
    Copy& copy = picture.Nearest(scale);
    copy.lastPaint = m_paint;
    return copy.raster;
}

bool SpriteCache::HasWaitedEnough(Picture& picture) const {
    if (picture.lastMisfit < m_paint - 1) picture.firstMisfit = m_paint;
    picture.lastMisfit = m_paint;
    return m_paint - picture.firstMisfit >= kPaintsBeforeRefining && !m_rasterisedThisPaint;
}

/// Leaves the picture with at least one copy.
void SpriteCache::RequestCopy(const SpriteSource& source, float scale) {
    const Vec2 size = source.document->Size() * scale;
    const float pixels = size.x * size.y;
    if (m_still || pixels <= kQuickPixels) return AddCopy(source, Rasterise(source, scale));

    if (m_jobs.size() < kMostJobs && !m_jobs.contains(&source)) {
        m_jobs.emplace(&source, std::async(std::launch::async, Rasterise, std::cref(source), scale));
    }
    if (m_pictures[&source].copies.empty()) {
        Rasterised draft = Rasterise(source, scale * std::sqrt(kDraftPixels / pixels));
        draft.copy.draft = true;
        AddCopy(source, std::move(draft));
    }
}

SpriteCache::Rasterised SpriteCache::Rasterise(const SpriteSource& source, float scale) {
    const glm::ivec2 size = glm::max(glm::round(source.document->Size() * scale), 1.0f);
    platform::Bitmap bitmap = Premultiplied(source.document->Rasterise(size.x, size.y));
    const Copy copy{MeasureTransparency(bitmap), scale, bitmap.pixels.size() * sizeof(platform::Rgba)};
    return {std::move(bitmap), copy};
}

void SpriteCache::AddCopy(const SpriteSource& source, Rasterised rasterised) {
    Copy& copy = m_pictures[&source].copies.emplace_back(rasterised.copy);
    copy.lastPaint = m_paint;
    copy.raster.texture = m_renderer.CreateTexture(rasterised.bitmap);
    if (copy.raster.texture == platform::TextureId::None) copy.raster.content = {};
    m_bytes += copy.bytes;
    m_rasterisedThisPaint = true;
}

void SpriteCache::FinishOneJob() {
    const auto done = std::ranges::find_if(m_jobs, [](const auto& job) {
        return job.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (done == m_jobs.end()) return;
    AddCopy(*done->first, done->second.get());
    m_jobs.erase(done);
}

bool SpriteCache::EvictOldest(bool drafts) {
    std::vector<Copy>* owner = nullptr;
    std::vector<Copy>::iterator oldest;
    for (auto& [source, picture] : m_pictures) {
        for (auto copy = picture.copies.begin(); copy != picture.copies.end(); ++copy) {
            if (copy->draft != drafts || copy->lastPaint >= (owner ? oldest->lastPaint : m_paint)) continue;
            owner = &picture.copies;
            oldest = copy;
        }
    }
    if (!owner) return false;
    m_renderer.DestroyTexture(oldest->raster.texture);
    m_bytes -= oldest->bytes;
    owner->erase(oldest);
    return true;
}

Raster SpriteCache::GetTexture(const std::shared_ptr<Texture>& texture) {
    const auto [entry, isNew] = m_textures.try_emplace(texture);
    platform::TextureId& id = entry->second;
    const auto changed = texture->TakeChangedRows();
    if (isNew) {
        id = m_renderer.CreateTexture(Premultiplied(texture->ToBitmap({0, texture->Height()})));
    } else if (changed) {
        m_renderer.UpdateTexture(id, 0, texture->Height() - changed->end,
                                 Premultiplied(texture->ToBitmap(*changed)));
    }
    if (id == platform::TextureId::None) return {.content = {}};
    return {.texture = id, .opaque = {}};
}

}  // namespace vidovaro
