#include "platform/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/graphics/surface.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// SDL shares one description of each pixel format among all surfaces, made when the first surface of that
/// format is and freed with the last. Glyphs and pictures are rasterised on several threads at once, and the
/// lock that guards those descriptions is one the thread sanitiser cannot see. So the formats that decoding,
/// rasterising and converting make are described here, before any thread starts, and kept for the whole run:
/// every surface then shares a description that was made before its thread, and none is ever made again.
/// (SDL shares no description of a palette format, so there is none to keep.)
struct KeptPixelFormats {
    KeptPixelFormats() {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB24,
                                    SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888})
            SDL_AllocFormat(format);
    }
};

const KeptPixelFormats keptPixelFormats;

Stream OpenBytes(std::string_view bytes) {
    const bool usable = !bytes.empty() && bytes.size() <= std::numeric_limits<int>::max();
    return Stream(usable ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr);
}

struct PixelSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// The big-endian number of two bytes at `at`; 0 past the end.
std::int64_t TwoBytes(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return std::int64_t{static_cast<unsigned char>(bytes[at])} << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

std::int64_t FourBytes(std::string_view bytes, std::size_t at) {
    return TwoBytes(bytes, at) << 16 | TwoBytes(bytes, at + 2);
}

/// A PNG file begins with its header chunk: its width and height follow its eight-byte signature and the
/// chunk's length and name.
std::optional<PixelSize> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return PixelSize{FourBytes(bytes, 16), FourBytes(bytes, 20)};
}

/// The frame header of a JPEG file comes before its first scan, among segments that each give their length.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;  // a fill byte
            continue;
        }
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return PixelSize{TwoBytes(bytes, at + 7), TwoBytes(bytes, at + 5)};
        if (marker == 0xDA) return std::nullopt;
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        at += standsAlone ? 2 : 2 + TwoBytes(bytes, at + 2);
    }
    return std::nullopt;
}

bool IsDecodable(const std::optional<PixelSize>& size) {
    return size && IsDecodableSize(size->width, size->height);
}

}  // namespace

Bitmap RowsOf(const Bitmap& bitmap, int first, int count) {
    Bitmap rows;
    rows.width = bitmap.width;
    rows.height = count;
    const auto begin = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(first) * bitmap.width;
    rows.pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(count) * bitmap.width);
    return rows;
}

bool IsDecodableSize(std::int64_t width, std::int64_t height) {
    // Divided, since the product of two such sides overflows.
    return width > 0 && height > 0 && width <= kMostDecodedPixels / height;
}

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
    Surface owned(surface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned || owned->w <= 0 || owned->h <= 0) return std::nullopt;

    Bitmap bitmap(owned->w, owned->h);
    const auto* row = static_cast<const char*>(owned->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += owned->pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Rgba));
    }
    return bitmap;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    const Stream stream = OpenBytes(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get()))
        return IsDecodable(PngSize(bytes)) ? TakeSurface(IMG_LoadPNG_RW(stream.get())) : std::nullopt;
    if (IMG_isJPG(stream.get()))
        return IsDecodable(JpegSize(bytes)) ? TakeSurface(IMG_LoadJPG_RW(stream.get())) : std::nullopt;
    return std::nullopt;
}

std::optional<Bitmap> RasteriseSvg(std::string_view document) {
    const Stream stream = OpenBytes(document);
    return stream ? TakeSurface(IMG_LoadSVG_RW(stream.get())) : std::nullopt;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    const int pitch = bitmap.width * static_cast<int>(sizeof(Rgba));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32, pitch,
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace vidovaro::platform
