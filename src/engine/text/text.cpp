/*
 * Keeps a text's string and lays it out on demand, for drawing and for measuring. Both go through
 * a cache that SetText drops, while changes of format or box are noticed by comparison at the next
 * request. Drawing also remembers the scale at which the text last stood still, so that an
 * animated text can keep its glyphs.
 */
#include "engine/text/text.h"

#include <utility>

#include "engine/graphics/painter.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace vidovaro {
namespace {

SpriteSet& DefaultSprites() {
    static SpriteSet sprites;
    return sprites;
}

std::vector<StyledCharacter> Parse(std::string_view text, const TextFormat& format) {
    std::vector<StyledCharacter> characters = format.richText ? ParseMarkup(text) : ParsePlainText(text);
    // The format's bold can only add to the tags: no closing tag takes it away.
    for (StyledCharacter& character : characters) character.bold |= format.bold;
    return characters;
}

/// A layout, kept until it is asked for in another format or box.
class KeptLayout {
public:
    // The text is not compared, so the owner must drop the cache when it changes. The returned
    // reference holds until the next call with another format or box.
    const TextLayout& Get(std::string_view text, const TextFormat& format, Vec2 box) {
        if (!m_layout || format != m_format || box != m_box) {
            m_layout = LayOutText(Parse(text, format), format, box);
            m_format = format;
            m_box = box;
        }
        return *m_layout;
    }

private:
    std::optional<TextLayout> m_layout;
    TextFormat m_format;
    Vec2 m_box{0};
};

}  // namespace

// Two slots, so that measuring the preferred size does not throw away the layout being drawn.
struct Text::Cache {
    KeptLayout drawn;
    KeptLayout preferred;
};

Text::Text(std::string_view text) : m_text(text) {}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void Text::SetDefaultSprites(SpriteSet sprites) {
    DefaultSprites() = std::move(sprites);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_cache.reset();
}

std::string Text::PlainText() const {
    return richText ? StripMarkup(m_text) : EncodeUtf8(DecodeUtf8(m_text));
}

Vec2 Text::PreferredSize() const {
    // A width of 0 counts as unlimited in the layout, so only line breaks in the text end a line.
    return PreferredLayout(0).bounds.Size();
}

float Text::PreferredHeight(float width) const {
    return PreferredLayout(width).bounds.Height();
}

Rect Text::TextBounds() const {
    const Rect rect = Owner().LocalRect();
    const Rect bounds = LayoutIn(rect.Size()).bounds;
    // Layout bounds start from the box's bottom left, hence the shift by the rectangle's corner.
    return {rect.min + bounds.min, rect.min + bounds.max};
}

float Text::FittedFontSize() const {
    return fontSize * LayoutIn(Owner().Size()).scale;
}

void Text::Draw(Painter& painter, const Rect& rect) {
    if (m_text.empty()) return;
    const Vec2 pixelScale = painter.PixelScale();
    const float pixelsPerUnit = std::max(pixelScale.x, pixelScale.y);
    // Dividing by the screen scale leaves the node's own share: 3 pixels per unit at a screen
    // scale of 2 give 1.5. A change of the screen scale alone thus does not count as movement.
    const float nodeScale = pixelsPerUnit / painter.ScreenScale();
    const std::optional<float> before = std::exchange(m_lastNodeScale, nodeScale);
    const bool unmoved = before && std::abs(nodeScale - *before) < 1e-5f;
    // A page is prepared as it will rest once shown. A text drawn for the first time may be in the middle
    // of its animation, so only a second frame at the same scale tells its size at rest.
    if (unmoved || painter.IsPreparing()) {
        m_restPixelsPerUnit = pixelsPerUnit;
        m_restScreenScale = painter.ScreenScale();
    }
    // The first drawing counts as steady too, but is not recorded as the size at rest.
    const bool steady = unmoved || !before || painter.IsPreparing();
    // At the same world's scale, exactly the glyphs drawn at rest.
    const float restPixelsPerUnit =
        m_restPixelsPerUnit > 0 ? m_restPixelsPerUnit * (painter.ScreenScale() / m_restScreenScale) : 0;

    const SpriteSet& inlineSprites = sprites.empty() ? DefaultSprites() : sprites;
    const TextDecoration& decoration = *this;
    DrawText(painter, LayoutIn(rect.Size()), rect.min,
             {color, decoration, inlineSprites, steady, restPixelsPerUnit});
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
    return Layouts().drawn.Get(m_text, *this, size);
}

const TextLayout& Text::PreferredLayout(float width) const {
    TextFormat format = static_cast<const TextFormat&>(*this);
    // Shrinking is switched off in a copy, so the measure is at the full font size.
    format.shrinkToFit = false;
    return Layouts().preferred.Get(m_text, format, {width, 0});
}

Text::Cache& Text::Layouts() const {
    if (!m_cache) m_cache = std::make_unique<Cache>();
    return *m_cache;
}

}  // namespace vidovaro
