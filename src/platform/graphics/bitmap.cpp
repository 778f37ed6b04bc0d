#include "platform/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "platform/graphics/surface.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

Stream OpenBytes(std::string_view bytes) {
    const bool usable = !bytes.empty() && bytes.size() <= std::numeric_limits<int>::max();
    return Stream(usable ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr);
}

}  // namespace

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
    if (IMG_isPNG(stream.get())) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return TakeSurface(IMG_LoadJPG_RW(stream.get()));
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
