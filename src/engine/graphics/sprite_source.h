#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/svg_document.h"

namespace vidovaro {

class Texture;

/// What copies of a sprite share: an SVG document or a texture.
struct SpriteSource {
    std::string name;
    std::optional<SvgDocument> document;
    std::shared_ptr<Texture> texture;
};

}  // namespace vidovaro
