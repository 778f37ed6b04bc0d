#include "engine/graphics/sprite_cache.h"

#include <utility>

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
/// While the size wanted stays within this fraction of where it was, it is lasting.
constexpr float kSteadiness = 0.07f;
/// A picture of more pixels than this takes long enough to rasterise for a draft to show first.
constexpr float kDraftAbovePixels = 2 * 256 * 256;
constexpr float kDraftPixels = 128 * 128;
/// Rasterising threads.
constexpr std::size_t kMostJobs = 4;
/// Copies under way, or done and waiting for their upload, hold no more than this between them, unless one
/// alone is larger. Large pictures then take their turns, and the memory they need stays what one needs.
constexpr std::size_t kMostBytesUnderWay = std::size_t{2} << 20;
/// Uploading a large copy takes a while, so finished copies beyond this wait for the next paint.
constexpr std::size_t kUploadBytesPerPaint = std::size_t{2} << 20;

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

SpriteCache::SpriteCache(platform::Renderer& renderer) : m_renderer(renderer), m_workers(kMostJobs) {}

SpriteCache::~SpriteCache() {
    for (const auto& [source, picture] : m_pictures) {
        for (const Copy& copy : picture.copies) m_renderer.DestroyTexture(copy.raster.texture);
    }
    for (const auto& [texture, id] : m_textures) m_renderer.DestroyTexture(id);
}

void SpriteCache::BeginPaint(bool still) {
    ++m_paint;
    m_softInPaint = 0;
    m_still = still;
    FinishJobs();
    StartJobs();
}

void SpriteCache::EndPaint(std::size_t budgetBytes) {
    StartJobs();
    std::erase_if(m_textures, [this](const auto& entry) {
        if (entry.first.expired()) m_renderer.DestroyTexture(entry.second);
        return entry.first.expired();
    });
    m_budget = budgetBytes;
    Evict(m_budget, m_paint);
    m_softInLastPaint = m_softInPaint;
}

void SpriteCache::Evict(std::size_t budgetBytes, std::int64_t keepFrom) {
    while (m_bytes - m_preparedBytes > budgetBytes &&
           (EvictOldest(false, keepFrom) || EvictOldest(true, keepFrom))) {
    }
}

float SpriteCache::Bounded(const Sprite& sprite, float scale) {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float largest = std::min(kLargestSide, sprite.Source()->document->LargestCopy());
    return std::max(kSmallestSide / side, std::min(largest / side, scale));
}

Raster SpriteCache::Get(const Sprite& sprite, float scale, float restScale) {
    const SpriteSource& source = *sprite.Source();
    if (source.texture) return GetTexture(source.texture);
    return GetPicture(source, Bounded(sprite, scale), Bounded(sprite, restScale));
}

void SpriteCache::Prepare(const Sprite& sprite, float scale) {
    const SpriteSource& source = *sprite.Source();
    if (source.texture) {
        GetTexture(source.texture);
        return;
    }
    const Picture& picture = m_pictures[&source];
    const Request request{&source, Bounded(sprite, scale), false, true};
    if (picture.HasCopyFor(request.scale)) return;
    Enqueue(DraftFor(request, picture).value_or(request));
}

SpriteCache::Copy& SpriteCache::Picture::Nearest(float scale) {
    return *std::ranges::min_element(copies, {},
                                     [scale](const Copy& copy) { return Mismatch(copy.scale, scale); });
}

bool SpriteCache::Picture::HasCopyFor(float scale) const {
    return std::ranges::any_of(copies, [scale](const Copy& copy) { return Suits(copy.scale, scale); });
}

float SpriteCache::Request::Pixels() const {
    const Vec2 size = source->document->Size() * scale;
    return size.x * size.y;
}

std::size_t SpriteCache::Request::Bytes() const {
    return static_cast<std::size_t>(Pixels()) * sizeof(platform::Rgba);
}

Raster SpriteCache::GetPicture(const SpriteSource& source, float scale, float restScale) {
    Picture& picture = m_pictures[&source];
    const bool atRest = std::abs(scale / restScale - 1) < 0.001f;
    if (!picture.HasCopyFor(scale)) {
        const bool tooSoft = picture.copies.empty() || picture.Nearest(scale).scale < scale * kUnbearable;
        // What is scaled down for the moment is usually growing to its size at rest.
        const float heading = std::max(scale, restScale);
        if (m_still || atRest || HasSettled(picture, scale)) {
            RequestCopy(source, scale);
        } else if (tooSoft && !picture.HasCopyFor(heading)) {
            RequestCopy(source, heading);
        }
    }
    if (picture.copies.empty()) {
        ++m_softInPaint;
        return {.content = {}};
    }
    Copy& copy = picture.Nearest(scale);
    if (copy.draft || (atRest && !Suits(copy.scale, scale))) ++m_softInPaint;
    copy.lastPaint = m_paint;
    if (std::exchange(copy.prepared, false)) m_preparedBytes -= copy.bytes;
    return copy.raster;
}

bool SpriteCache::HasSettled(Picture& picture, float scale) const {
    const bool steady = std::abs(scale / picture.misfitScale - 1) <= kSteadiness;
    if (picture.lastMisfit < m_paint - 1 || !steady) {
        picture.firstMisfit = m_paint;
        picture.misfitScale = scale;
    }
    picture.lastMisfit = m_paint;
    return m_paint - picture.firstMisfit >= kPaintsBeforeRefining;
}

void SpriteCache::RequestCopy(const SpriteSource& source, float scale) {
    const Request request{&source, scale};
    if (m_still) return AddCopy(source, Rasterise(request));
    if (const auto draft = DraftFor(request, m_pictures[&source])) Enqueue(*draft);
    Enqueue(request);
}

std::optional<SpriteCache::Request> SpriteCache::DraftFor(const Request& request, const Picture& picture) {
    const float pixels = request.Pixels();
    if (!picture.copies.empty() || pixels <= kDraftAbovePixels) return std::nullopt;
    return Request{request.source, request.scale * std::sqrt(kDraftPixels / pixels), true, request.prepared};
}

/// A picture has at most one copy and one draft on the way; a later wish replaces one that still waits.
void SpriteCache::Enqueue(Request request) {
    const auto same = [&request](const Request& other) {
        return other.source == request.source && other.draft == request.draft;
    };
    if (std::ranges::any_of(m_jobs, [&same](const Job& job) { return same(job.request); })) return;
    if (const auto waiting = std::ranges::find_if(m_queue, same); waiting != m_queue.end()) {
        *waiting = request;
    } else {
        m_queue.push_back(request);
    }
}

void SpriteCache::StartJobs() {
    std::size_t underWay = 0;
    for (const Job& job : m_jobs) underWay += job.request.Bytes();
    // What is drawn goes before what is prepared.
    const auto order = [](const Request& request) { return std::pair(request.prepared, request.Pixels()); };
    while (m_jobs.size() < kMostJobs && !m_queue.empty()) {
        const auto next = std::ranges::min_element(m_queue, {}, order);
        const Request request = *next;
        if (!m_jobs.empty() && underWay + request.Bytes() > kMostBytesUnderWay) return;
        m_queue.erase(next);
        underWay += request.Bytes();
        m_jobs.push_back({request, m_workers.Run([request] { return Rasterise(request); })});
    }
}

void SpriteCache::FinishJobs() {
    std::size_t uploaded = 0;
    for (auto job = m_jobs.begin(); job != m_jobs.end() && uploaded < kUploadBytesPerPaint;) {
        if (job->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        Rasterised rasterised = job->result.get();
        uploaded += rasterised.copy.bytes;
        AddCopy(*job->request.source, std::move(rasterised));
        job = m_jobs.erase(job);
    }
}

SpriteCache::Rasterised SpriteCache::Rasterise(const Request& request) {
    const glm::ivec2 size = glm::max(glm::round(request.source->document->Size() * request.scale), 1.0f);
    platform::Bitmap bitmap = Premultiplied(request.source->document->Rasterise(size.x, size.y));
    const Copy copy{MeasureTransparency(bitmap),
                    request.scale,
                    bitmap.pixels.size() * sizeof(platform::Rgba),
                    0,
                    request.draft,
                    request.prepared};
    return {std::move(bitmap), copy};
}

/// Unless a copy that the picture now has makes it needless.
void SpriteCache::AddCopy(const SpriteSource& source, Rasterised rasterised) {
    std::vector<Copy>& copies = m_pictures[&source].copies;
    const float scale = rasterised.copy.scale;
    const bool needless =
        rasterised.copy.draft ? !copies.empty() : std::ranges::any_of(copies, [scale](const Copy& copy) {
            return !copy.draft && Suits(copy.scale, scale);
        });
    if (needless) return;
    // The copies drawn in the last paint will most likely be drawn again in this one. A prepared copy stands
    // apart from the budget.
    if (!rasterised.copy.prepared) Evict(m_budget - std::min(m_budget, rasterised.copy.bytes), m_paint - 1);
    Copy& copy = copies.emplace_back(rasterised.copy);
    copy.lastPaint = m_paint;
    copy.raster.texture = m_renderer.CreateTexture(rasterised.bitmap);
    if (copy.raster.texture == platform::TextureId::None) copy.raster.content = {};
    m_bytes += copy.bytes;
    if (copy.prepared) m_preparedBytes += copy.bytes;
}

bool SpriteCache::EvictOldest(bool drafts, std::int64_t keepFrom) {
    std::vector<Copy>* owner = nullptr;
    std::vector<Copy>::iterator oldest;
    for (auto& [source, picture] : m_pictures) {
        for (auto copy = picture.copies.begin(); copy != picture.copies.end(); ++copy) {
            if (copy->draft != drafts || copy->prepared ||
                copy->lastPaint >= (owner ? oldest->lastPaint : keepFrom))
                continue;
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
    return {.texture = id, .opaque = {}, .pixels = {texture->Width(), texture->Height()}};
}

}  // namespace vidovaro
