#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vidovaro::platform {

/// One pixel of four 8-bit channels.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A rectangle of pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A copy of `count` rows of `bitmap` from row `first` on.
Bitmap RowsOf(const Bitmap& bitmap, int first, int count);

/// The most pixels that a decoded picture or video frame may have; they take 64 MiB.
inline constexpr std::int64_t kMostDecodedPixels = std::int64_t{4096} * 4096;

/// Whether a picture of that size may be decoded: a file's header may state each side up to 2^32 - 1.
bool IsDecodableSize(std::int64_t width, std::int64_t height);

/// Decodes the bytes of a PNG or JPEG file; nothing when they are anything else, damaged, or of more than
/// kMostDecodedPixels pixels. The size is read before anything is decoded.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// Rasterises an SVG document at the width and height that its root element states.
std::optional<Bitmap> RasteriseSvg(std::string_view document);

bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace vidovaro::platform
