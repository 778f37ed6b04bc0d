#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"

struct SDL_Surface;

namespace vidovaro::platform {

/// Copies the pixels of a surface of any format and frees it; nothing for a null surface.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

}  // namespace vidovaro::platform
