/*
 * Holds an image in memory for editing and notes which rows must go to the renderer again. Pixels
 * run from the bottom row up and bitmaps from the top down, so the constructor from a bitmap and
 * ToBitmap both reverse the rows. The writing methods widen one shared range, m_changed, which
 * TakeChangedRows hands over and clears.
 */
#include "engine/graphics/texture.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_source.h"

namespace vidovaro {

Color32 ToColor32(Color color) {
    const auto channel = [](float value) { return Saturate<std::uint8_t>(std::nearbyint(value * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color ToColor(Color32 color) {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// IndexOf(0, m_height) is one past the last pixel, so it gives the pixel count. It reads m_width
// and m_height, which must stay declared before m_pixels.
Texture::Texture(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(IndexOf(0, m_height), fill) {}

Texture::Texture(const platform::Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    for (int y = 0; y < m_height; ++y) {
        std::copy_n(bitmap.pixels.data() + IndexOf(0, m_height - 1 - y), m_width,
                    m_pixels.data() + IndexOf(0, y));
    }
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const auto bitmap = platform::DecodeImage(bytes);
    return bitmap ? std::make_shared<Texture>(*bitmap) : nullptr;
}

std::shared_ptr<Texture> Texture::FromSprite(const Sprite& sprite) {
    if (!sprite) return nullptr;
    const SpriteSource& source = *sprite.Source();
    if (source.texture) return std::make_shared<Texture>(*source.texture);
    const glm::ivec2 size = glm::round(sprite.Size());
    return std::make_shared<Texture>(source.document->Rasterise(size.x, size.y));
}

Color32 Texture::GetPixel(int x, int y) const {
    return Contains(x, y) ? m_pixels[IndexOf(x, y)] : Color32{};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (!Contains(x, y)) return;
    m_pixels[IndexOf(x, y)] = color;
    MarkChanged(y);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    // The comparison needs the old pixels, so it comes before the copy. A wrong count throws here,
    // with nothing changed yet.
    MarkChangedRows(pixels);
    std::ranges::copy(pixels, m_pixels.begin());
}

void Texture::SwapPixels(std::vector<Color32>& pixels) {
    MarkChangedRows(pixels);
    m_pixels.swap(pixels);
}

void Texture::MarkChangedRows(std::span<const Color32> pixels) {
    if (pixels.size() != m_pixels.size()) throw std::invalid_argument("the pixels do not fill the texture");
    // A texture of zero width can still have rows, and the loop would then index an empty vector.
    if (pixels.empty()) return;
    const std::size_t rowBytes = m_width * sizeof(Color32);
    for (int y = 0; y < m_height; ++y) {
        const std::size_t row = IndexOf(0, y);
        if (std::memcmp(&m_pixels[row], &pixels[row], rowBytes) != 0) MarkChanged(y);
    }
}

std::optional<Texture::Rows> Texture::TakeChangedRows() {
    return std::exchange(m_changed, std::nullopt);
}

void Texture::ToBitmap(Rows rows, platform::Bitmap& into) const {
    into.width = m_width;
    into.height = rows.end - rows.begin;
    into.pixels.resize(static_cast<std::size_t>(into.width) * into.height);
    // Rows 2 up to 5 fill three bitmap rows: row 4 goes to the top one, row 2 to the last.
    for (int y = rows.begin; y < rows.end; ++y)
        std::copy_n(m_pixels.data() + IndexOf(0, y), m_width,
                    into.pixels.data() + IndexOf(0, rows.end - 1 - y));
}

void Texture::MarkChanged(int row) {
    // The empty range {row, row} makes a first mark cover just that row. Marks of rows 2 and 7
    // give {2, 8}, with the rows between them included.
    const Rows before = m_changed.value_or(Rows{row, row});
    m_changed = Rows{std::min(before.begin, row), std::max(before.end, row + 1)};
}

}  // namespace vidovaro
