/*
 * Measures where a picture is transparent and where it is opaque, and premultiplies its colours.
 * Each row is reduced to one run of pixels, and the runs are merged over the rows into a content
 * and an opaque rectangle. ToUv then turns both into texture coordinates from the bottom left.
 * Measuring reads alpha alone, which Premultiply keeps, so the two may come in either order.
 */
#include "engine/graphics/raster.h"

#include <span>
#include <vector>

namespace vidovaro {
namespace {

using platform::Bitmap;
using platform::PixelRect;
using platform::Rgba;

/// Soft edges laid over an opaque ground can round its alpha down a little.
constexpr int kOpaqueAlpha = 253;
/// How many rows are tried as the top of the opaque rectangle.
constexpr int kOpaqueSearchSteps = 64;

struct Run {
    int begin = 0;
    int end = 0;
};

std::span<const Rgba> RowOf(const Bitmap& bitmap, int y) {
    return {&bitmap.At(0, y), static_cast<std::size_t>(bitmap.width)};
}

// From the first to the last pixel that is not fully transparent; holes between them count as
// content. A fully transparent row gives an empty run.
Run ContentRun(std::span<const Rgba> row) {
    Run run{0, static_cast<int>(row.size())};
    while (run.begin < run.end && row[run.begin].a == 0) ++run.begin;
    while (run.begin < run.end && row[run.end - 1].a == 0) --run.end;
    return run;
}

/// The opaque pixels around the middle of a row.
Run OpaqueRun(std::span<const Rgba> row) {
    const int width = static_cast<int>(row.size());
    // Grows from an empty run at the middle, so opaque pixels that do not reach the middle are not
    // found. With width 10 and columns 2 to 7 opaque, {5, 5} becomes {2, 8}.
    Run run{width / 2, width / 2};
    while (run.begin > 0 && row[run.begin - 1].a >= kOpaqueAlpha) --run.begin;
    while (run.end < width && row[run.end].a >= kOpaqueAlpha) ++run.end;
    return run;
}

PixelRect FindContent(const Bitmap& bitmap) {
    // Starts inside out: if no row has content, the width comes out negative and ToUv returns an
    // empty rectangle.
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const Run run = ContentRun(RowOf(bitmap, y));
        if (run.begin == run.end) continue;
        left = std::min(left, run.begin);
        right = std::max(right, run.end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return {left, top, right - left, bottom - top};
}

PixelRect FindOpaque(const Bitmap& bitmap) {
    std::vector<Run> runs;
    runs.reserve(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) runs.push_back(OpaqueRun(RowOf(bitmap, y)));

    PixelRect best;
    // A height of 200 gives steps of 4 rows, so 50 tops are tried; below 64 rows, each one is.
    for (int top = 0; top < bitmap.height; top += 1 + bitmap.height / kOpaqueSearchSteps) {
        Run shared = runs[top];
        for (int y = top; y < bitmap.height && shared.begin < shared.end; ++y) {
            shared = {std::max(shared.begin, runs[y].begin), std::min(shared.end, runs[y].end)};
            const PixelRect found{shared.begin, top, shared.end - shared.begin, y + 1 - top};
            if (found.width * found.height > best.width * best.height) best = found;
        }
    }
    return best;
}

/// Moves the edges that are not the picture's own outward by `reach` pixels, for the reach of filtering.
Rect ToUv(const PixelRect& area, const Bitmap& bitmap, int reach) {
    if (area.width <= 0 || area.height <= 0) return {};
    // An edge on the picture's border stays put. Otherwise, in a width of 100, content from 10 to
    // 50 becomes 0.09 to 0.51, and an opaque area there 0.11 to 0.49.
    const auto edge = [](int at, int size, int move) {
        return static_cast<float>(at == 0 || at == size ? at : at + move) / static_cast<float>(size);
    };
    const int bottom = bitmap.height - area.y - area.height;
    return {
        {edge(area.x, bitmap.width, -reach), edge(bottom, bitmap.height, -reach)},
        {edge(area.x + area.width, bitmap.width, reach), edge(bottom + area.height, bitmap.height, reach)}};
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&pixel](int channel) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and gives 51. A second
            // pass over the same bitmap would darken it again.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Raster MeasureTransparency(const Bitmap& bitmap) {
    // Both rectangles are emptied explicitly, because a default Raster covers the whole picture.
    if (bitmap.pixels.empty()) return {.content = {}, .opaque = {}};
    return {.content = ToUv(FindContent(bitmap), bitmap, 1),
            .opaque = ToUv(FindOpaque(bitmap), bitmap, -1),
            .pixels = {bitmap.width, bitmap.height}};
}

}  // namespace vidovaro
