#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "platform/graphics/bitmap.h"

namespace vidovaro {

/// The text of an SVG file, with what its root element says about it.
class SvgDocument {
public:
    /// Nothing without a root element that has a size.
    static std::optional<SvgDocument> Parse(std::string text);

    Vec2 Size() const { return m_size; }
    Margins Border() const { return m_border; }
    /// The longest side in pixels that a copy needs, from the root's data-largest-copy; a soft picture, such
    /// as a glow, looks no different stretched beyond it. Infinite when the root does not say.
    float LargestCopy() const { return m_largestCopy; }

    /// The picture stretched to exactly this many pixels, with straight alpha.
    platform::Bitmap Rasterise(int width, int height) const;

private:
    std::string m_text;
    std::size_t m_attributesEnd = 0;
    bool m_hasViewBox = false;
    Vec2 m_size{0};
    Margins m_border;
    float m_largestCopy = std::numeric_limits<float>::infinity();
};

}  // namespace vidovaro
