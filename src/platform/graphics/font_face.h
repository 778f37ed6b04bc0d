#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"

namespace vidovaro::platform {

/// The picture of one glyph: its alpha channel is the coverage.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;  ///< pixels from the pen to the first column
    int top = 0;   ///< pixels from the baseline up to the top edge
};

/// One font file. Lengths are in ems, unhinted, so that they hold at every size.
class FontFace {
public:
    /// Opens a font installed on this machine, by the name of its file; null when there is none.
    static std::unique_ptr<FontFace> Open(const std::string& fileName);

    virtual ~FontFace() = default;

    virtual bool Has(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// The picture is empty for a blank. Unlike the rest, it may be called on any thread.
    virtual GlyphImage Render(char32_t character, int pixelsPerEm) = 0;
};

}  // namespace vidovaro::platform
