#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace vidovaro {

struct TextLayout;

/// Rich text (see markup.h) in its node's rectangle, which it may overflow. The fields of TextFormat and
/// TextDecoration are its own: `text.fontSize = 48`. It is laid out only when drawn or measured, and only
/// after a change. A <color> tag replaces `color`, whose alpha still fades everything.
class Text : public Graphic, public TextFormat, public TextDecoration {
public:
    explicit Text(std::string_view text = {});
    ~Text() override;

    /// The inline sprites of every text that has none of its own.
    static void SetDefaultSprites(SpriteSet sprites);

    SpriteSet sprites;

    /// With its markup.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    /// The characters shown, without tags and sprites.
    std::string PlainText() const;

    /// The size at `fontSize` with no line wrapped.
    Vec2 PreferredSize() const;
    /// The height at `fontSize` when wrapped to `width`.
    float PreferredHeight(float width) const;
    /// The box around the lines as they are drawn, in the node's own space.
    Rect TextBounds() const;
    /// `fontSize`, or less when the text has been shrunk to fit.
    float FittedFontSize() const;

    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Cache;

    const TextLayout& LayoutIn(Vec2 size) const;
    const TextLayout& PreferredLayout(float width) const;
    Cache& Layouts() const;

    std::string m_text;
    mutable std::unique_ptr<Cache> m_cache;
    std::optional<float> m_lastNodeScale;
    /// The window pixels for each unit of its space when it last stood still, and the world's scale then.
    float m_restPixelsPerUnit = 0;
    float m_restScreenScale = 0;
};

}  // namespace vidovaro
