#include "engine/text/glyph_atlas.h"

#include <utility>

#include "platform/graphics/font_face.h"

namespace vidovaro {
namespace {

using platform::Bitmap;

constexpr int kPageSize = 512;
static_assert(GlyphAtlas::kPageBytes == std::size_t{kPageSize} * kPageSize * sizeof(platform::Rgba));
constexpr std::size_t kMostPages = 6;
constexpr int kShelfStep = 8;
constexpr int kClearRows = 32;
/// A glyph may take a shelf up to a quarter taller than itself.
constexpr int kShelfSlackQuarters = 5;
constexpr float kSpreadStepsPerPixel = 4;
constexpr float kLargestSpread = 48;
/// Prepared glyphs that one paint uploads at most, in pixels.
constexpr std::size_t kPreparedPixelsPerPaint = 128 * 128 * 4;

bool IsInterior(const Bitmap& glyph, int x, int y) {
    return x > 0 && y > 0 && x < glyph.width - 1 && y < glyph.height - 1 && glyph.At(x - 1, y).a == 255 &&
           glyph.At(x + 1, y).a == 255 && glyph.At(x, y - 1).a == 255 && glyph.At(x, y + 1).a == 255;
}

/// For each offset up to `reach`, what a pixel that far away adds to the coverage of the pixel at the centre.
std::vector<int> DiscFalloff(int reach, float radius) {
    std::vector<int> falloff;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            falloff.push_back(Saturate((radius - glm::length(Vec2{x, y})) * 255));
    }
    return falloff;
}

/// Stamps a disc on every edge pixel. A pixel's coverage tells how far inside it the edge runs, which keeps
/// the result smooth. The picture is premultiplied white, and larger than `glyph` by `margin` on every side.
Bitmap Spread(const Bitmap& glyph, float radius, int margin) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> falloff = DiscFalloff(reach, radius);
    Bitmap spread(glyph.width + 2 * margin, glyph.height + 2 * margin);
    const auto stamp = [&](int centerX, int centerY, int coverage) {
        auto gain = falloff.begin();
        for (int y = centerY - reach; y <= centerY + reach; ++y) {
            for (int x = centerX - reach; x <= centerX + reach; ++x) {
                std::uint8_t& alpha = spread.At(x, y).a;
                alpha = static_cast<std::uint8_t>(std::clamp<int>(coverage + *gain++, alpha, 255));
            }
        }
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (IsInterior(glyph, x, y)) {
                spread.At(x + margin, y + margin).a = 255;
            } else if (const int coverage = glyph.At(x, y).a; coverage > 0) {
                stamp(x + margin, y + margin, coverage);
            }
        }
    }
    for (platform::Rgba& pixel : spread.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    return spread;
}

}  // namespace

float GlyphAtlas::RoundSpread(float spread) {
    return std::round(std::clamp(spread, 0.0f, kLargestSpread) * kSpreadStepsPerPixel) / kSpreadStepsPerPixel;
}

GlyphAtlas::Key GlyphAtlas::KeyOf(const Glyph& glyph, int pixelsPerEm, float spread) {
    return {glyph.character, pixelsPerEm, Saturate(RoundSpread(spread) * kSpreadStepsPerPixel), glyph.face};
}

GlyphAtlas::Picture GlyphAtlas::Rasterise(const Glyph& glyph, int pixelsPerEm, float spread) {
    const platform::GlyphImage image = glyph.face->Render(glyph.character, pixelsPerEm);
    if (image.bitmap.pixels.empty()) return {};
    // One clear pixel all round keeps the neighbours out of the filter's reach.
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    Bitmap bitmap = Spread(image.bitmap, spread, margin);
    if (std::max(bitmap.width, bitmap.height) > kPageSize) return {};
    const Vec2 fromPen{image.left - margin, image.top + margin - bitmap.height};
    return {std::move(bitmap), fromPen};
}

std::size_t GlyphAtlas::BeginPaint(std::size_t allowance) {
    ++m_paint;
    for (const Key& key : m_unplaced) m_entries.erase(key);
    m_unplaced.clear();
    const std::size_t pagesBefore = m_pagesMade;
    // Where this paint may make a page ahead, a prepared glyph waits for it; not while pages cannot be made.
    UploadPrepared(allowance >= kPageBytes && !m_pageFailedIn);
    const std::size_t made = (m_pagesMade - pagesBefore) * kPageBytes;
    const bool wanted = (!m_pages.empty() || !m_prepared.empty()) && m_pages.size() < kMostPages;
    if (!wanted || m_sparePage != platform::TextureId::None || made + kPageBytes > allowance) return made;
    m_sparePage = MakePage();
    return m_sparePage == platform::TextureId::None ? made : made + kPageBytes;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Glyph& glyph, int pixelsPerEm, float spread) {
    const Key key = KeyOf(glyph, pixelsPerEm, spread);
    const auto [entry, isNew] = m_entries.try_emplace(key);
    if (isNew) {
        const std::optional<Entry> added = Add(Rasterise(glyph, pixelsPerEm, RoundSpread(spread)));
        ++m_madeOnTheSpot;
        entry->second = added.value_or(Entry{});
        // Shown as nothing in this paint, and made again when it is wanted in a later one.
        if (!added) m_unplaced.push_back(key);
        PrepareNumber(glyph, pixelsPerEm, spread);
    }
    MarkDrawn(entry->second.texture);
    return entry->second;
}

void GlyphAtlas::Prepare(const Glyph& glyph, int pixelsPerEm, float spread) {
    const Key key = KeyOf(glyph, pixelsPerEm, spread);
    if (!glyph.face || m_entries.contains(key) || m_prepared.contains(key)) return;
    m_prepared.emplace(key, m_workers.Run([glyph, pixelsPerEm, rounded = RoundSpread(spread)] {
        return Rasterise(glyph, pixelsPerEm, rounded);
    }));
}

void GlyphAtlas::PrepareNumber(const Glyph& digit, int pixelsPerEm, float spread) {
    if (digit.character < U'0' || digit.character > U'9') return;
    for (const char32_t character : kNumberCharacters)
        Prepare({.face = digit.face, .character = character}, pixelsPerEm, spread);
}

void GlyphAtlas::WaitForPrepared() const {
    for (const auto& [key, picture] : m_prepared) picture.wait();
}

/// A glyph that was made on the spot meanwhile keeps its place.
void GlyphAtlas::UploadPrepared(bool waitForPageAhead) {
    std::size_t uploaded = 0;
    for (auto job = m_prepared.begin(); job != m_prepared.end() && uploaded < kPreparedPixelsPerPaint;) {
        if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        const Picture& picture = job->second.get();
        // A prepared glyph waits for the page made ahead rather than have one made now.
        if (waitForPageAhead && !m_entries.contains(job->first) && WouldMakePage(picture)) break;
        if (const auto [entry, isNew] = m_entries.try_emplace(job->first); isNew) {
            if (const std::optional<Entry> added = Add(picture)) {
                entry->second = *added;
                MarkDrawn(entry->second.texture);
                uploaded += picture.bitmap.pixels.size();
            } else {
                // No page could take it: it is made on the spot if it is drawn.
                m_entries.erase(entry);
            }
        }
        job = m_prepared.erase(job);
    }
}

void GlyphAtlas::MarkDrawn(platform::TextureId texture) {
    if (texture == platform::TextureId::None) return;
    const auto page = std::ranges::find(m_pages, texture, &Page::texture);
    if (page != m_pages.end()) page->lastPaint = m_paint;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const Picture& picture) {
    if (picture.IsEmpty()) return Entry{};
    const Bitmap& bitmap = picture.bitmap;
    Shelf* shelf = ShelfFor(bitmap.width, bitmap.height);
    if (!shelf) return std::nullopt;
    auto& [texture, free] = *shelf;
    m_renderer.UpdateTexture(texture, free.x, free.y, bitmap);
    const Vec2 size{bitmap.width, bitmap.height};
    const Vec2 inPage{free.x, kPageSize - free.y - bitmap.height};
    free.x += bitmap.width;
    free.width -= bitmap.width;
    return Entry{texture,
                 {picture.fromPen, picture.fromPen + size},
                 {inPage / float{kPageSize}, (inPage + size) / float{kPageSize}}};
}

int GlyphAtlas::ShelfHeightFor(int height) {
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

/// The lowest shelf of any page that the glyph fills most of.
std::optional<std::size_t> GlyphAtlas::FittingShelf(int width, int height) const {
    const int shelfHeight = ShelfHeightFor(height);
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < m_shelves.size(); ++index) {
        const platform::PixelRect& free = m_shelves[index].free;
        if (free.height < shelfHeight || 4 * free.height > kShelfSlackQuarters * shelfHeight ||
            free.width < width)
            continue;
        if (!best || free.height < m_shelves[*best].free.height) best = index;
    }
    return best;
}

bool GlyphAtlas::WouldMakePage(const Picture& picture) const {
    if (picture.IsEmpty() || m_sparePage != platform::TextureId::None) return false;
    const int width = picture.bitmap.width;
    const int height = picture.bitmap.height;
    if (FittingShelf(width, height)) return false;
    if (!m_pages.empty() && m_nextShelfTop + ShelfHeightFor(height) <= kPageSize) return false;
    // Past the most pages, one is emptied instead, or, in a paint that draws from all, one more is made.
    return m_pages.size() < kMostPages;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = ShelfHeightFor(height);
    if (const auto best = FittingShelf(width, height)) return &m_shelves[*best];
    if ((m_pages.empty() || m_nextShelfTop + shelfHeight > kPageSize) && !StartPage()) return nullptr;
    m_shelves.push_back({m_pages.back().texture, {0, m_nextShelfTop, kPageSize, shelfHeight}});
    m_nextShelfTop += shelfHeight;
    return &m_shelves.back();
}

/// Once a paint at most: a page that cannot be made is tried again in the next one.
platform::TextureId GlyphAtlas::MakePage() {
    if (m_pageFailedIn == m_paint) return platform::TextureId::None;
    const platform::TextureId page = m_renderer.CreateClearTexture(kPageSize, kPageSize);
    if (page == platform::TextureId::None) {
        m_pageFailedIn = m_paint;
    } else {
        m_pageFailedIn.reset();
        ++m_pagesMade;
    }
    return page;
}

/// Past the most pages, the one drawn from longest ago is emptied, unless every page has glyphs of this
/// paint.
bool GlyphAtlas::StartPage() {
    const auto oldest = std::ranges::min_element(m_pages, {}, &Page::lastPaint);
    if (m_pages.size() < kMostPages || oldest->lastPaint == m_paint) {
        platform::TextureId page = std::exchange(m_sparePage, platform::TextureId::None);
        if (page == platform::TextureId::None) page = MakePage();
        if (page == platform::TextureId::None) return false;
        m_pages.push_back({page, m_paint});
        m_nextShelfTop = 0;
        return true;
    }
    m_nextShelfTop = 0;
    const Page emptied = *oldest;
    m_pages.erase(oldest);
    m_pages.push_back(emptied);
    std::erase_if(m_entries,
                  [&emptied](const auto& entry) { return entry.second.texture == emptied.texture; });
    std::erase_if(m_shelves, [&emptied](const Shelf& shelf) { return shelf.texture == emptied.texture; });
    // A few rows at a time, from rows kept for it.
    if (m_clearRows.pixels.empty()) m_clearRows = Bitmap(kPageSize, kClearRows);
    for (int y = 0; y < kPageSize; y += kClearRows)
        m_renderer.UpdateTexture(emptied.texture, 0, y, m_clearRows);
    return true;
}

void GlyphAtlas::Clear() {
    for (const auto& [page, lastPaint] : m_pages) m_renderer.DestroyTexture(page);
    if (m_sparePage != platform::TextureId::None) m_renderer.DestroyTexture(std::exchange(m_sparePage, {}));
    m_pages.clear();
    m_shelves.clear();
    m_entries.clear();
}

}  // namespace vidovaro
