#include "engine/text/text_layout.h"

namespace vidovaro {
namespace {

/// In ems. The same for every font, and such that capitals stand in the middle of a line.
constexpr float kAscent = 0.95f;
constexpr float kDescent = 0.25f;
constexpr float kInlineSpriteAdvance = 1.26f;
/// Lets a box that was sized to a text hold it, whatever the rounding.
constexpr float kSlack = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A character at the full font size. Everything grows in proportion, so shrinking only divides the box.
struct Cell {
    PlacedCharacter placed;
    float kerning = 0;
    float advance = 0;

    bool IsBlank() const { return placed.style.character == U' ' || placed.style.character == U'\t'; }
    bool IsLineBreak() const { return placed.style.character == U'\n'; }
};

struct Line {
    std::span<const Cell> cells;
    float width = 0;
    float size = 0;
    /// Down from the top of the first line.
    float baseline = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0};
    bool hasBrokenWord = false;
};

std::vector<Cell> Measure(std::span<const StyledCharacter> characters, const TextFormat& format) {
    std::vector<Cell> cells;
    cells.reserve(characters.size());
    Glyph previous;
    for (const StyledCharacter& style : characters) {
        const float size = style.size.Resolve(format.fontSize);
        const Glyph glyph =
            style.sprite ? Glyph{.advance = kInlineSpriteAdvance} : Fonts::Find(format.font, style.character);
        const float advance = glyph.advance + (style.bold && glyph.face ? 2 * kBoldSpread : 0);
        cells.push_back({{style, glyph, {}, size}, Fonts::Kerning(previous, glyph) * size, advance * size});
        previous = glyph;
    }
    return cells;
}

/// How many cells the first line shows and how many it uses up, which differ by the blanks at a wrap.
struct Break {
    std::size_t shown = 0;
    std::size_t used = 0;
    bool inWord = false;
};

Break FindBreak(std::span<const Cell> cells, float width) {
    std::size_t wordEnd = 0;
    std::optional<Break> lastGap;
    float pen = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].IsLineBreak()) return {wordEnd, i + 1};
        pen += cells[i].advance + (i > 0 ? cells[i].kerning : 0);
        if (cells[i].IsBlank()) {
            if (wordEnd > 0) lastGap = Break{wordEnd, i + 1};
            continue;
        }
        if (i > 0 && pen > width + kSlack) return lastGap.value_or(Break{i, i, true});
        wordEnd = i + 1;
    }
    // Blanks at the very end stay while they fit, so that a caret can stand after them.
    return {pen > width + kSlack ? wordEnd : cells.size(), cells.size()};
}

Line MakeLine(std::span<const Cell> cells, float sizeWhenEmpty) {
    Line line{cells, cells.empty() ? 0 : -cells.front().kerning, cells.empty() ? sizeWhenEmpty : 0};
    for (const Cell& cell : cells) {
        line.width += cell.kerning + cell.advance;
        line.size = std::max(line.size, cell.placed.size);
    }
    return line;
}

Paragraph BreakLines(std::span<const Cell> cells, const TextFormat& format, float width) {
    Paragraph paragraph;
    while (!cells.empty()) {
        const Break lineBreak = FindBreak(cells, format.wrap ? width : kUnlimited);
        Line line = MakeLine(cells.first(lineBreak.shown), cells.front().placed.size);
        line.baseline = kAscent * line.size;
        if (!paragraph.lines.empty()) {
            const Line& above = paragraph.lines.back();
            line.baseline = above.baseline + (kDescent * above.size + line.baseline) * format.lineSpacing;
        }
        paragraph.size = {std::max(paragraph.size.x, line.width), line.baseline + kDescent * line.size};
        paragraph.hasBrokenWord |= lineBreak.inWord;
        paragraph.lines.push_back(line);
        cells = cells.subspan(lineBreak.used);
    }
    return paragraph;
}

/// The font size steps down through whole numbers, so that texts share their rasterised glyphs.
float FittingScale(std::span<const Cell> cells, const TextFormat& format, Vec2 limit) {
    const auto fits = [&](float size) {
        const Vec2 room = limit * (format.fontSize / size);
        const Paragraph paragraph = BreakLines(cells, format, room.x);
        return !paragraph.hasBrokenWord && paragraph.size.x <= room.x + kSlack &&
               paragraph.size.y <= room.y + kSlack;
    };
    if (!format.shrinkToFit || format.fontSize <= std::max(1.0f, format.minFontSize) || fits(format.fontSize))
        return 1;

    int fitting = std::max(1, Saturate(format.minFontSize));
    int tooLarge = Saturate(std::ceil(format.fontSize));
    while (tooLarge - fitting > 1) {
        const int middle = fitting + (tooLarge - fitting) / 2;
        (fits(static_cast<float>(middle)) ? fitting : tooLarge) = middle;
    }
    return static_cast<float>(fitting) / format.fontSize;
}

/// The share of the spare room that lies to the left of the text, and below it.
Vec2 AnchorOf(TextAlign alignment) {
    const int row = static_cast<int>(alignment) / 3;
    const int column = static_cast<int>(alignment) % 3;
    return Vec2{column, 2 - row} / 2.0f;
}

void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const Cell& cell : line.cells) {
        if (&cell != &line.cells.front()) pen.x += cell.kerning * layout.scale;
        if (!cell.IsBlank() && (cell.placed.glyph.face || cell.placed.style.sprite)) {
            layout.characters.push_back(
                {cell.placed.style, cell.placed.glyph, pen, cell.placed.size * layout.scale});
        }
        pen.x += cell.advance * layout.scale;
    }
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format, Vec2 box) {
    const std::vector<Cell> cells = Measure(characters, format);
    const Vec2 limit{box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
    TextLayout layout;
    layout.scale = FittingScale(cells, format, limit);
    const Paragraph paragraph = BreakLines(cells, format, limit.x / layout.scale);

    const Vec2 anchor = AnchorOf(format.alignment);
    const Vec2 size = paragraph.size * layout.scale;
    layout.bounds = {(box - size) * anchor, (box - size) * anchor + size};
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    for (const Line& line : paragraph.lines) {
        const float left = (box.x - line.width * layout.scale) * anchor.x;
        PlaceLine(line, {left, layout.bounds.max.y - line.baseline * layout.scale}, layout);
    }
    return layout;
}

}  // namespace vidovaro
