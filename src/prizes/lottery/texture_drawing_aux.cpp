/*
 * Rasterises brush shapes into a texture and keeps the number of pixels with alpha 0 in step with
 * what is drawn. The shapes break down into boxes, single pixels or rows, and these end in
 * FillBox, which clips, colours and counts. Cover goes another way: it swaps the whole pixel
 * buffer and takes over the count made along with it. New code that writes pixels must therefore
 * go through FillBox or keep m_counter right itself.
 */
#include "prizes/lottery/texture_drawing_aux.h"

#include <array>
#include <bit>

namespace vidovaro {
namespace {

constexpr Color32 kTransparent{255, 255, 255, 0};

bool IsClear(Color32 pixel) {
    return pixel.a == 0;
}

bool IsSame(Color32 a, Color32 b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Alpha takes the larger of the two values, so blending never makes a pixel more transparent. A
// channel at 0 under 200 with alpha 128 becomes 100: the fraction is cut off.
Color32 Blend(Color32 under, Color32 over) {
    const float share = static_cast<float>(over.a) / 255;
    const auto mix = [share](float from, float to) {
        return static_cast<std::uint8_t>(Lerp(from, to, share));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), std::max(under.a, over.a)};
}

// Unlike Blend, this moves alpha as well and can lower it: a source of alpha 0.5 over an opaque
// pixel gives 0.75.
Color32 BlendAllChannels(Color32 under, Color32 over) {
    const Color source = ToColor(over);
    return ToColor32(Lerp(ToColor(under), source, source.a));
}

/// Where the polygon's edges cross that height, from left to right.
void FindCrossings(std::span<const Vec2> points, float y, std::vector<float>& crossings) {
    crossings.clear();
    // Starting from the last point closes the outline.
    Vec2 previous = points.back();
    for (const Vec2 point : points) {
        // A point exactly at this height counts as not above it. An outline passing through a
        // corner there is thus counted once, and a level edge not at all, which also keeps the
        // division below from dividing by zero. The edge from (0, 0) to (4, 8) crosses height 2 at
        // x = 1.
        if ((point.y > y) != (previous.y > y))
            crossings.push_back(point.x + (previous.x - point.x) * (y - point.y) / (previous.y - point.y));
        previous = point;
    }
    std::ranges::sort(crossings);
}

}  // namespace

Covering Covering::Of(const Texture& picture, std::vector<Color32> buffer) {
    const std::span<const Color32> pixels = picture.Pixels();
    // Assigning reuses the memory that the buffer already has, so one handed back by Cover can
    // serve again.
    buffer.assign(pixels.begin(), pixels.end());
    return {std::move(buffer), static_cast<int>(std::ranges::count(pixels, 0, &Color32::a))};
}

TextureDrawingAux::TextureDrawingAux(int width, int height, int scale)
    : m_texture(std::make_shared<Texture>(width * scale, height * scale, kTransparent)),
      m_scale(scale),
      m_counter(Width() * Height()) {}

float TextureDrawingAux::GetErasePercentage() const {
    const int pixels = Width() * Height();
    // A surface without pixels counts as fully erased, which avoids dividing by zero.
    return pixels > 0 ? static_cast<float>(m_counter) / static_cast<float>(pixels) : 1;
}

void TextureDrawingAux::Clear(Color clearColor) {
    Cover(Texture(Width(), Height(), ToColor32(clearColor)));
}

void TextureDrawingAux::Cover(const Texture& picture) {
    Covering covering = Covering::Of(picture);
    Cover(covering);
}

void TextureDrawingAux::Cover(Covering& covering) {
    m_texture->SwapPixels(covering.pixels);
    // Nothing is recounted here, so the count must belong to exactly these pixels.
    m_counter = covering.clear;
}

void TextureDrawingAux::SetPixel(int x, int y, Color32 color, bool eraserMode) {
    FillBox({x, y}, {x + 1, y + 1}, color, eraserMode);
}

void TextureDrawingAux::DrawPencil(Vec2 from, Vec2 to, int radius, Color32 color, bool eraserMode) {
    // This box is in unscaled units, as are the arguments, so the surface's size is divided by the
    // scale to compare. The extra unit leaves room for rounding. A stroke wholly outside ends
    // here, before a disc is built.
    const Rect reach =
        Rect{glm::min(from, to), glm::max(from, to)}.Widened(Margins::All(static_cast<float>(radius + 1)));
    if (reach.Intersection({Vec2{0}, glm::ivec2{Width(), Height()} / m_scale}).IsEmpty()) return;

    const DiscMask disc = GetCirclePixels(radius * m_scale);
    DrawCircleFillInternal(glm::ivec2(from) * m_scale, disc, color, eraserMode);
    DrawCircleFillInternal(glm::ivec2(to) * m_scale, disc, color, eraserMode);

    const Vec2 along = to - from;
    // A tap without movement is finished with its disc; normalising a zero vector would give no
    // usable direction.
    if (glm::dot(along, along) <= 0) return;
    const Vec2 side = glm::normalize(Vec2{-along.y, along.x}) * static_cast<float>(radius);
    // The corners must go round the outline. From (0, 0) to (10, 0) with radius 3 they are (0, 3),
    // (0, -3), (10, -3) and (10, 3); swapping the last two would cross the sides into a bow tie.
    DrawPolygon(std::array{from + side, from - side, to - side, to + side}, color, eraserMode);
}

void TextureDrawingAux::DrawTexture(int x, int y, const Texture& drawTexture, bool reset) {
    for (int row = 0; row < drawTexture.Height(); ++row) {
        for (int column = 0; column < drawTexture.Width(); ++column) {
            const Color32 source = drawTexture.GetPixel(column, row);
            for (int cell = 0; cell < m_scale * m_scale; ++cell) {
                const int targetX = x * m_scale + column + cell % m_scale;
                const int targetY = y * m_scale + row + cell / m_scale;
                const Color32 under = m_texture->GetPixel(targetX, targetY);
                // Eraser mode writes the colour as it is. The blending has been done already, and
                // a second pass would apply the alpha twice.
                SetPixel(targetX, targetY, reset ? source : BlendAllChannels(under, source), true);
            }
        }
    }
}

void TextureDrawingAux::DrawCircleFill(int x, int y, int radius, Color32 color, bool eraserMode) {
    DrawCircleFillInternal(glm::ivec2{x, y} * m_scale, GetCirclePixels(radius * m_scale), color, eraserMode);
}

void TextureDrawingAux::DrawCircle(int x, int y, int radius, Color32 color, bool eraserMode) {
    const int reach = radius * m_scale;
    // The circumference is about 6.3 times the radius, so 8 steps per pixel of radius lie under a
    // pixel apart and leave no gaps. Radius 0 still draws its one pixel.
    const int steps = std::max(1, 8 * reach);
    for (int step = 0; step < steps; ++step) {
        const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
        const glm::ivec2 offset =
            glm::round(Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(reach));
        SetPixel(x * m_scale + offset.x, y * m_scale + offset.y, color, eraserMode);
    }
}

void TextureDrawingAux::DrawRectangle(int x, int y, int width, int height, Color32 color, bool eraserMode) {
    FillBox(glm::ivec2{x, y} * m_scale, glm::ivec2{x + width, y + height} * m_scale, color, eraserMode);
}

void TextureDrawingAux::DrawRectangle(int x, int y, int width, int height, float angle, Color32 color,
                                      bool eraserMode) {
    const Vec2 across{std::cos(angle), std::sin(angle)};
    // The second axis is the first turned a quarter counter-clockwise; the origin is the
    // rectangle's centre in pixels.
    const Affine place{across, {-across.y, across.x}, glm::ivec2{x, y} * m_scale};
    const glm::ivec2 half = glm::ivec2{width, height} * m_scale / 2;
    for (int i = -half.x; i < half.x; ++i) {
        for (int j = -half.y; j < half.y; ++j) {
            // Its neighbours close the gaps that turning leaves.
            const glm::ivec2 pixel = glm::floor(place.Apply({i, j}));
            SetPixel(pixel.x, pixel.y, color, eraserMode);
            SetPixel(pixel.x + 1, pixel.y, color, eraserMode);
            SetPixel(pixel.x, pixel.y + 1, color, eraserMode);
        }
    }
}

void TextureDrawingAux::DrawPolygon(std::span<const Vec2> points, Color32 color, bool eraserMode) {
    std::vector<Vec2> scaled(points.begin(), points.end());
    for (Vec2& point : scaled) point *= m_scale;
    // The internal fill reads the last point and the lowest and highest ones, so it must not get
    // an empty list.
    if (!scaled.empty()) DrawPolygonInternal(scaled, color, eraserMode);
}

TextureDrawingAux::DiscMask TextureDrawingAux::GetCirclePixels(int radius) {
    DiscMask disc;
    for (int column = -radius; column <= radius; ++column)
        disc.push_back(static_cast<int>(std::ceil(std::sqrt(radius * radius - column * column))));
    return disc;
}

void TextureDrawingAux::FillBox(glm::ivec2 min, glm::ivec2 max, Color32 color, bool eraserMode) {
    const int width = Width();
    const Color32* pixels = m_texture->Pixels().data();
    const int endX = std::min(max.x, width);
    const int endY = std::min(max.y, Height());
    // Clipping the bounds first keeps the index below inside the buffer. A box that lies outside,
    // or has no extent, runs no loop.
    for (int y = std::max(min.y, 0); y < endY; ++y) {
        for (int x = std::max(min.x, 0); x < endX; ++x) {
            const Color32 before = pixels[y * width + x];
            const Color32 after = eraserMode ? color : Blend(before, color);
            if (IsSame(before, after)) continue;  // A row that stays as it is needs no upload.
            // Count and write belong together, with `before` read ahead of the write; otherwise
            // the erased share drifts.
            SetPixelClear(before, after);
            m_texture->SetPixel(x, y, after);
        }
    }
}

void TextureDrawingAux::DrawCircleFillInternal(glm::ivec2 centre, const DiscMask& disc, Color32 color,
                                               bool eraserMode) {
    int x = centre.x - static_cast<int>(disc.size()) / 2;
    for (const int reach : disc) {
        // The upper bound is exclusive, hence the 1: a reach of 0 still fills the centre pixel.
        FillBox({x, centre.y - reach}, {x + 1, centre.y + reach + 1}, color, eraserMode);
        ++x;
    }
}

void TextureDrawingAux::DrawPolygonInternal(std::span<const Vec2> points, Color32 color, bool eraserMode) {
    const auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    const int lastRow = std::min(Saturate(highest.y), Height() - 1);
    std::vector<float> crossings;
    for (int y = std::max(Saturate(lowest.y), 0); y <= lastRow; ++y) {
        FindCrossings(points, static_cast<float>(y), crossings);
        // Sorted crossings pair up as entry and exit, which gives the even-odd rule: the space
        // between two pairs stays empty.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Rounding both ends up fills the pixels from the left crossing up to, but not
            // including, the right one. Crossings 1.2 and 4 fill 2 and 3, and shapes that share an
            // edge do not overlap.
            FillBox({Saturate(std::ceil(crossings[i])), y}, {Saturate(std::ceil(crossings[i + 1])), y + 1},
                    color, eraserMode);
        }
    }
}

void TextureDrawingAux::SetPixelClear(Color32 before, Color32 after) {
    // Adds 1 when a pixel turns clear, takes 1 away when it stops being clear, and otherwise adds
    // 0. Alpha 1 already counts as not clear.
    m_counter += static_cast<int>(IsClear(after)) - static_cast<int>(IsClear(before));
}

}  // namespace vidovaro
