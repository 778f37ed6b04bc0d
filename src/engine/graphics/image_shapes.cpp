#include "engine/graphics/image_shapes.h"

#include "engine/graphics/painter.h"

namespace vidovaro {
namespace {

constexpr float kMostTiles = 4096;
/// Borders that meet leave no middle to stretch, so a sliver where they meet serves.
constexpr float kSliver = 1e-4f;

/// A stretch along one axis, and the part of the picture that it shows.
struct Slice {
    float from, to;
    float uvFrom, uvTo;
};

std::array<Slice, 3> SliceAxis(float from, float to, float lowBorder, float highBorder, float naturalSize,
                               float scale) {
    const float kept = std::min(1.0f, (to - from) / std::max(kSliver, (lowBorder + highBorder) * scale));
    const float low = from + lowBorder * kept * scale;
    const float high = kept < 1 ? low : to - highBorder * scale;
    const float uvLow = lowBorder * kept / naturalSize;
    const float uvHigh = 1 - highBorder * kept / naturalSize;
    return {{{from, low, 0, uvLow},
             {low, high, uvLow, std::max(uvHigh, uvLow + kSliver)},
             {high, to, uvHigh, 1}}};
}

/// The part of tile `index` that lies between `from` and `to`, when the first tile starts at `origin`.
Slice TileSlice(float from, float to, float origin, float tileSize, int index) {
    const float start = origin + tileSize * static_cast<float>(index);
    const float low = std::max(from, start);
    const float high = std::min(to, origin + tileSize * static_cast<float>(index + 1));
    return {low, high, (low - start) / tileSize, (high - start) / tileSize};
}

void DrawCell(Painter& painter, const Slice& x, const Slice& y, Color color) {
    painter.Quad({{x.from, y.from}, {x.to, y.to}}, color, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
}

/// Where a hand that has gone `turns` from twelve o'clock meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

float FittingBorderScale(const Sprite& sprite, Vec2 size, float wanted) {
    const Margins border = sprite.Border();
    const Vec2 room = size / glm::max(Vec2{border.left + border.right, border.bottom + border.top}, kSliver);
    return std::min({wanted, room.x, room.y});
}

void DrawSlices(Painter& painter, const Rect& rect, const Sprite& sprite, float borderScale, Color color) {
    const Margins border = sprite.Border();
    const Vec2 natural = sprite.Size();
    const auto columns = SliceAxis(rect.min.x, rect.max.x, border.left, border.right, natural.x, borderScale);
    const auto rows = SliceAxis(rect.min.y, rect.max.y, border.bottom, border.top, natural.y, borderScale);

    painter.UseSprite(sprite, natural * borderScale);
    // The middle goes first: it may be drawn without blending, and the frame then stays one batch.
    for (const int row : {1, 0, 2}) {
        for (const int column : {1, 0, 2}) DrawCell(painter, columns[column], rows[row], color);
    }
}

void DrawTiles(Painter& painter, const Rect& rect, const Sprite& sprite, Vec2 tileSize, Vec2 offset,
               Color color) {
    const Vec2 origin = rect.min - glm::fract(offset) * tileSize;
    const Vec2 count = glm::ceil((rect.max - origin) / tileSize);
    if (!(count.x >= 1 && count.y >= 1 && count.x * count.y <= kMostTiles)) return;

    painter.UseSprite(sprite, tileSize);
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        const Slice y = TileSlice(rect.min.y, rect.max.y, origin.y, tileSize.y, row);
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            DrawCell(painter, TileSlice(rect.min.x, rect.max.x, origin.x, tileSize.x, column), y, color);
        }
    }
}

void DrawSector(Painter& painter, const Rect& rect, const Rect& uv, float turns, Color color) {
    constexpr int kOctants = 8;
    const auto corner = [&](Vec2 fraction) { return Painter::Corner{rect.At(fraction), uv.At(fraction)}; };
    const auto edge = [&](int octant) {
        return corner(EdgePoint(
            std::copysign(std::min(static_cast<float>(octant) / kOctants, std::abs(turns)), turns)));
    };
    for (int octant = 0; octant < kOctants && static_cast<float>(octant) < std::abs(turns) * kOctants;
         ++octant) {
        painter.Triangle({corner(Vec2{0.5f}), edge(octant), edge(octant + 1)}, color);
    }
}

}  // namespace vidovaro
