/*
 * Puts a LabelStyle onto a Text, and makes the strings and inline sprites that labels use.
 */
#include "content/kit/style.h"

#include "framework/localisation/localizer.h"

namespace vidovaro::content {

void LabelStyle::ApplyTo(Text& text) const {
    text.fontSize = size;
    text.color = color;
    text.alignment = alignment;
    text.wrap = wrap;
    // A plain style leaves the text's bold, outline and shadow settings untouched.
    if (!outlined) return;
    text.bold = true;
    // Outline and shadow grow with the text: size 52 gives an outline of 5 and a shadow 3 below.
    text.outlineWidth = std::round(2 + size * 0.06f);
    text.outlineColor = palette::kPlum;
    text.shadowOffset = {0, -std::round(size * 0.06f)};
    text.shadowColor = palette::kPlum;
}

Words::Words(const char* key) : m_text(Localised(key)) {}

Words Verbatim(std::string text) {
    Words words;
    words.m_text = std::move(text);
    return words;
}

void UseInlineSprites() {
    SpriteSet sprites;
    // The order is the numbering used in texts, so add new names at the end; inserting one would
    // shift every later icon.
    for (const char* name :
         {"icons/coin", "icons/diamond", "icons/gold", "icons/star", "icons/chip", "icons/pearl",
          "icons/amber", "icons/coupon", "kit/video", "icons/key", "icons/shield", "icons/carat"}) {
        sprites.push_back(Sprite::Load(name));
    }
    Text::SetDefaultSprites(std::move(sprites));
}

}  // namespace vidovaro::content
