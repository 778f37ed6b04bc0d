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
}

void SpriteCache::EndPaint(std::size_t budgetBytes) {
    std::erase_if(m_textures, [this](const auto& entry) {
        if (entry.first.expired()) m_renderer.DestroyTexture(entry.second);
        return entry.first.expired();
    });
    while (m_bytes > budgetBytes && EvictOldest()) {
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

Raster SpriteCache::GetPicture(const SpriteSource& source, float scale, float restScale) {
    Picture& picture = m_pictures[&source];
    // What first appears small is usually growing to its size at rest.
    if (picture.copies.empty()) AddCopy(picture, source, m_still ? scale : std::max(scale, restScale));

    Copy* copy = &*std::ranges::min_element(picture.copies, {},
                                            [scale](const Copy& each) { return Mismatch(each.scale, scale); });
    if (!Suits(copy->scale, scale)) {
        const bool atRest = std::abs(scale / restScale - 1) < 0.001f;
        if (m_still || atRest || copy->scale < scale * kUnbearable || HasWaitedEnough(picture)) {
            copy = &AddCopy(picture, source, scale);
        }
    }
    copy->lastPaint = m_paint;
    return copy->raster;
}

bool SpriteCache::HasWaitedEnough(Picture& picture) const {
    if (picture.lastMisfit < m_paint - 1) picture.firstMisfit = m_paint;
    picture.lastMisfit = m_paint;
    return m_paint - picture.firstMisfit >= kPaintsBeforeRefining && !m_rasterisedThisPaint;
}

SpriteCache::Copy& SpriteCache::AddCopy(Picture& picture, const SpriteSource& source, float scale) {
    const glm::ivec2 size = glm::max(glm::round(source.document->Size() * scale), 1.0f);
    const platform::Bitmap bitmap = Premultiplied(source.document->Rasterise(size.x, size.y));
    Copy copy{MeasureTransparency(bitmap), scale, bitmap.pixels.size() * sizeof(platform::Rgba), m_paint};
    copy.raster.texture = m_renderer.CreateTexture(bitmap);
    if (copy.raster.texture == platform::TextureId::None) copy.raster.content = {};

    m_bytes += copy.bytes;
    m_rasterisedThisPaint = true;
    return picture.copies.emplace_back(copy);
}

bool SpriteCache::EvictOldest() {
    std::vector<Copy>* owner = nullptr;
    std::vector<Copy>::iterator oldest;
    for (auto& [source, picture] : m_pictures) {
        const auto copy = std::ranges::min_element(picture.copies, {}, &Copy::lastPaint);
        if (copy == picture.copies.end() || copy->lastPaint >= (owner ? oldest->lastPaint : m_paint)) continue;
        owner = &picture.copies;
        oldest = copy;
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
        m_renderer.UpdateTexture(id, 0, texture->Height() - changed->end, Premultiplied(texture->ToBitmap(*changed)));
    }
    if (id == platform::TextureId::None) return {.content = {}};
    return {.texture = id, .opaque = {}};
}

}  // namespace vidovaro
