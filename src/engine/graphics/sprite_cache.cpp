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
/// The share of the budget that prepared copies may hold before a large picture is prepared as its draft
/// alone.
constexpr std::size_t kPreparedShareOfBudget = 2;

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
    for (auto& [source, picture] : m_pictures) {
        for (Copy& copy : picture.copies) copy.bands.Destroy(m_renderer);
    }
    for (auto& arrival : m_arrivals) arrival.rasterised.copy.bands.Destroy(m_renderer);
    for (auto& [texture, entry] : m_textures) entry.bands.Destroy(m_renderer);
}

bool SpriteCache::IsRasterising() const {
    return !m_jobs.empty() || !m_queue.empty() || !m_arrivals.empty() ||
           std::ranges::any_of(m_textures, [](const auto& entry) { return !entry.second.bands.IsUp(); });
}

void SpriteCache::WaitForThreads() const {
    for (const Job& job : m_jobs) job.result.wait();
}

void SpriteCache::BeginPaint(bool still, std::size_t uploaded) {
    ++m_paint;
    m_softInPaint = 0;
    m_uploadedInPaint = uploaded;
    m_still = still;
    FinishJobs();
    UploadArrivals();
    UploadPendingTextures();
    StartJobs();
}

void SpriteCache::EndPaint(std::size_t budgetBytes) {
    StartJobs();
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        if (!entry->first.expired()) {
            ++entry;
            continue;
        }
        entry->second.bands.Destroy(m_renderer);
        entry = m_textures.erase(entry);
    }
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
    if (source.texture) return GetTexture(source.texture, true);
    return GetPicture(source, Bounded(sprite, scale), Bounded(sprite, restScale));
}

void SpriteCache::Prepare(const Sprite& sprite, float scale) {
    const SpriteSource& source = *sprite.Source();
    if (source.texture) {
        GetTexture(source.texture, false);
        return;
    }
    const Picture& picture = m_pictures[&source];
    const Request request{&source, Bounded(sprite, scale), false, true};
    if (picture.HasCopyFor(request.scale)) return;
    if (const auto draft = DraftFor(request, picture)) {
        Enqueue(*draft);
        if (PreparedBytesToCome() + request.Bytes() > m_budget / kPreparedShareOfBudget) return;
    }
    Enqueue(request);
}

/// What the prepared copies that were never drawn hold, with those on their way.
std::size_t SpriteCache::PreparedBytesToCome() const {
    std::size_t bytes = m_preparedBytes;
    for (const Request& request : m_queue) bytes += request.prepared ? request.Bytes() : 0;
    for (const Job& job : m_jobs) bytes += job.request.prepared ? job.request.Bytes() : 0;
    for (const Arrival& arrival : m_arrivals)
        bytes += arrival.request.prepared ? arrival.rasterised.copy.bytes : 0;
    return bytes;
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
    if (m_still) {
        Rasterised rasterised = Rasterise(request);
        if (IsNeedless(source, rasterised.copy)) return;
        MakeRoomFor(rasterised.copy.bytes);
        m_uploadedInPaint += rasterised.copy.bands.Upload(m_renderer, rasterised.bitmap, SIZE_MAX);
        return AddCopy(source, std::move(rasterised.copy));
    }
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
    if (std::ranges::any_of(m_arrivals, [&same](const Arrival& arrival) { return same(arrival.request); }))
        return;
    if (const auto waiting = std::ranges::find_if(m_queue, same); waiting != m_queue.end()) {
        *waiting = request;
    } else {
        m_queue.push_back(request);
    }
}

void SpriteCache::StartJobs() {
    std::size_t underWay = 0;
    for (const Job& job : m_jobs) underWay += job.request.Bytes();
    for (const Arrival& arrival : m_arrivals) underWay += arrival.rasterised.copy.bytes;
    // What is drawn goes before what is prepared.
    const auto order = [](const Request& request) { return std::pair(request.prepared, request.Pixels()); };
    while (m_jobs.size() < kMostJobs && !m_queue.empty()) {
        const auto next = std::ranges::min_element(m_queue, {}, order);
        const Request request = *next;
        if (underWay > 0 && underWay + request.Bytes() > kMostBytesUnderWay) return;
        m_queue.erase(next);
        underWay += request.Bytes();
        m_jobs.push_back({request, m_workers.Run([request] { return Rasterise(request); })});
    }
}

void SpriteCache::FinishJobs() {
    std::erase_if(m_jobs, [this](Job& job) {
        if (job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        m_arrivals.push_back({job.request, job.result.get()});
        return true;
    });
}

/// A band larger than the allowance, of a picture wider than any that the game draws, still goes up alone.
std::size_t SpriteCache::UploadAllowance(std::size_t next) const {
    if (m_uploadedInPaint == 0) return std::max(kUploadBytesPerPaint, next);
    return kUploadBytesPerPaint - std::min(kUploadBytesPerPaint, m_uploadedInPaint);
}

/// In the order in which they arrived, so that a large copy is not passed over for good.
void SpriteCache::UploadArrivals() {
    while (!m_arrivals.empty()) {
        auto& [request, rasterised] = m_arrivals.front();
        const SpriteSource& source = *request.source;
        Copy& copy = rasterised.copy;
        const bool starting = copy.bands.UpCount() == 0;
        if (starting && IsNeedless(source, copy)) {
            m_arrivals.erase(m_arrivals.begin());
            continue;
        }
        const std::size_t allowance = UploadAllowance(copy.bands.NextBytes());
        if (copy.bands.NextBytes() > allowance) return;
        // The copies drawn in the last paint will most likely be drawn again in this one. A prepared copy
        // stands apart from the budget.
        if (starting && !copy.prepared) MakeRoomFor(copy.bytes);
        m_uploadedInPaint += copy.bands.Upload(m_renderer, rasterised.bitmap, allowance);
        if (!copy.bands.IsUp()) return;
        AddCopy(source, std::move(copy));
        m_arrivals.erase(m_arrivals.begin());
    }
}

SpriteCache::Rasterised SpriteCache::Rasterise(const Request& request) {
    const glm::ivec2 size = glm::max(glm::round(request.source->document->Size() * request.scale), 1.0f);
    platform::Bitmap bitmap = Premultiplied(request.source->document->Rasterise(size.x, size.y));
    TextureBands bands(bitmap.width, bitmap.height);
    const std::size_t bytes = bands.Bytes();
    const Copy copy{MeasureTransparency(bitmap),
                    std::move(bands),
                    request.scale,
                    bytes,
                    0,
                    request.draft,
                    request.prepared};
    return {std::move(bitmap), copy};
}

/// When a copy that the picture now has makes it so.
bool SpriteCache::IsNeedless(const SpriteSource& source, const Copy& copy) {
    const std::vector<Copy>& copies = m_pictures[&source].copies;
    if (copy.draft) return !copies.empty();
    return std::ranges::any_of(
        copies, [&copy](const Copy& other) { return !other.draft && Suits(other.scale, copy.scale); });
}

void SpriteCache::MakeRoomFor(std::size_t bytes) {
    Evict(m_budget - std::min(m_budget, bytes), m_paint - 1);
}

void SpriteCache::AddCopy(const SpriteSource& source, Copy copy) {
    copy.bands.ShowIn(copy.raster);
    if (copy.raster.texture == platform::TextureId::None && !copy.raster.bands) copy.raster.content = {};
    copy.lastPaint = m_paint;
    m_bytes += copy.bytes;
    if (copy.prepared) m_preparedBytes += copy.bytes;
    m_pictures[&source].copies.push_back(std::move(copy));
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
    oldest->bands.Destroy(m_renderer);
    m_bytes -= oldest->bytes;
    owner->erase(oldest);
    return true;
}

Raster SpriteCache::GetTexture(const std::shared_ptr<Texture>& texture, bool drawn) {
    const auto [found, isNew] = m_textures.try_emplace(texture);
    TextureEntry& entry = found->second;
    if (isNew) entry.bands = TextureBands(texture->Width(), texture->Height());
    // Into the bands that are up, a band's rows at a time; those still to go up take the pixels as they are
    // then.
    if (const auto changed = texture->TakeChangedRows(); changed && !isNew) {
        const int first = texture->Height() - changed->end;
        const int end = texture->Height() - changed->begin;
        for (std::size_t index = 0; index < entry.bands.UpCount(); ++index) {
            const TextureBands::Rows held = entry.bands.HeldRows(index);
            const int from = std::max(first, held.first);
            const int to = std::min(end, held.first + held.count);
            if (from < to) entry.bands.UpdateRows(m_renderer, RowsOf(*texture, from, to - from), from);
        }
    }
    if (!entry.bands.IsUp())
        UploadTexture(*texture, entry, drawn ? SIZE_MAX : UploadAllowance(entry.bands.NextBytes()));
    return entry.raster;
}

void SpriteCache::UploadTexture(const Texture& texture, TextureEntry& entry, std::size_t allowance) {
    TextureBands& bands = entry.bands;
    std::size_t uploaded = 0;
    while (!bands.IsUp() && uploaded + bands.NextBytes() <= allowance) {
        const std::size_t next = bands.NextBytes();
        const TextureBands::Rows held = bands.HeldRows(bands.UpCount());
        bands.UploadNext(m_renderer, RowsOf(texture, held.first, held.count));
        uploaded += next;
    }
    m_uploadedInPaint += uploaded;
    if (!bands.IsUp()) return;
    bands.ShowIn(entry.raster);
    const bool made = entry.raster.texture != platform::TextureId::None || entry.raster.bands;
    entry.raster.content = made ? Rect{{0, 0}, {1, 1}} : Rect{};
    entry.raster.opaque = {};
    entry.raster.pixels = {texture.Width(), texture.Height()};
}

/// The texture's rows run from the bottom, the picture's from the top.
const platform::Bitmap& SpriteCache::RowsOf(const Texture& texture, int first, int count) {
    const int height = texture.Height();
    texture.ToBitmap({height - first - count, height - first}, m_rows);
    Premultiply(m_rows);
    return m_rows;
}

void SpriteCache::UploadPendingTextures() {
    for (auto& [weak, entry] : m_textures) {
        if (entry.bands.IsUp()) continue;
        const std::shared_ptr<Texture> texture = weak.lock();
        if (texture) UploadTexture(*texture, entry, UploadAllowance(entry.bands.NextBytes()));
    }
}

}  // namespace vidovaro
