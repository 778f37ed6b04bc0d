#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "platform/graphics/bitmap.h"

namespace vidovaro {

class Sprite;

/// A straight (not premultiplied) colour of four 8-bit channels.
using Color32 = platform::Rgba;

/// Clamps each channel and rounds to nearest, halves to even.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

/// Editable pixels, row by row from the bottom: (x, y) is at index y * Width() + x. Show them through
/// Sprite::FromTexture; the rows that changed are uploaded when it is next drawn.
class Texture {
public:
    /// Rows from `begin` up to, but not including, `end`.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    Texture(int width, int height, Color32 fill = {});
    explicit Texture(const platform::Bitmap& bitmap);

    /// From the bytes of a PNG or JPEG file; null when they do not decode.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// A copy of a sprite's picture, one pixel for each unit of its natural size; null for a null sprite.
    static std::shared_ptr<Texture> FromSprite(const Sprite& sprite);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Transparent outside the texture.
    Color32 GetPixel(int x, int y) const;
    /// Ignored outside the texture.
    void SetPixel(int x, int y, Color32 color);
    std::span<const Color32> Pixels() const { return m_pixels; }
    /// Throws std::invalid_argument unless there are Width() * Height() of them.
    void SetPixels(std::span<const Color32> pixels);
    /// Exchanges its pixels with those, as SetPixels would take them but without copying.
    void SwapPixels(std::vector<Color32>& pixels);

    /// For the painter: the rows written since the last call.
    std::optional<Rows> TakeChangedRows();
    /// The rows, from the top down, as a bitmap, in the memory of `into`.
    void ToBitmap(Rows rows, platform::Bitmap& into) const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    void MarkChanged(int row);
    /// Marks the rows in which those pixels differ from its own. Throws unless there are as many.
    void MarkChangedRows(std::span<const Color32> pixels);

    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
    std::optional<Rows> m_changed;
};

}  // namespace vidovaro
