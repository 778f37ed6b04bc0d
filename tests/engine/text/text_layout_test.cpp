/*
 * Checks where text lands once it is laid out: line breaks, alignment, shrinking, kerning and the
 * choice of face. Most tests turn markup into a TextLayout through LayOut and compare its
 * characters, bounds or scale with widths measured the same way, so few figures depend on the
 * font. The last test drives a Text component on a node and expects its bounds to follow each
 * change.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

// A zero extent of the box sets no limit, which is why WidthOf gets the width of the unwrapped
// text.
TextLayout LayOut(std::string_view markup, Vec2 box = {0, 0}, const TextFormat& format = {}) {
    return LayOutText(ParseMarkup(markup), format, box);
}

float WidthOf(std::string_view markup) {
    return LayOut(markup).bounds.Width();
}

/// The characters without blanks, with "|" between lines.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    const PlacedCharacter* previous = nullptr;
    for (const PlacedCharacter& each : layout.characters) {
        // A new line is told by its pen height alone, so characters of one line must share exactly
        // the same y.
        if (previous && each.pen.y != previous->pen.y) lines += '|';
        AppendCharacter(lines, each.glyph.character);
        previous = &each;
    }
    return lines;
}

TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyWordsThatFitNoLine) {
    const float width = WidthOf("spin spin");
    // The width fits two words to the unit. The third wraps, the blanks before it take no room on
    // the new line, and "\n" breaks in any case.
    EXPECT_EQ(LinesOf(LayOut("spin spin   spin\nwin", {width, 0})), "spinspin|spin|win");
    EXPECT_EQ(LinesOf(LayOut("spin spin", {width - 1, 0})), "spin|spin");
    EXPECT_EQ(LinesOf(LayOut("spin spin", {width - 1, 0}, {.wrap = false})), "spinspin");
    EXPECT_EQ(LinesOf(LayOut("00000", {WidthOf("00"), 0})), "00|00|0");
    // A box narrower than one character still gets one on each line.
    EXPECT_EQ(LinesOf(LayOut("ab", {1, 1})), "a|b");
    EXPECT_EQ(LayOut("a\n\nb").lineCount, 3);
}

TEST(TextLayout, AlignsInItsBox) {
    const Vec2 box{500, 300};
    // Anchors count y upwards, so the top is 1 and the bottom 0; Center must meet the box at (250,
    // 150).
    const std::pair<TextAlign, Vec2> cases[] = {{TextAlign::TopLeft, {0, 1}},
                                                {TextAlign::Center, {0.5f, 0.5f}},
                                                {TextAlign::Right, {1, 0.5f}},
                                                {TextAlign::Bottom, {0.5f, 0}}};
    for (const auto& [alignment, anchor] : cases) {
        const TextLayout layout = LayOut("Raid", box, {.alignment = alignment});
        EXPECT_LT(glm::distance(layout.bounds.At(anchor), box * anchor), 0.01f);
        EXPECT_NEAR(layout.characters.front().pen.x, layout.bounds.min.x, 0.01f);
    }
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsWithNoWordBroken) {
    // The lowest scale is 10 / 40 = 0.25, kept even if the text still does not fit. The widths are
    // measured with a default format, so the expected scales need its font size to be 40 as well.
    const TextFormat format{.fontSize = 40, .shrinkToFit = true, .minFontSize = 10};
    const float width = WidthOf("Congratulations");
    EXPECT_EQ(LayOut("Congratulations", {width, 500}, format).scale, 1);
    // Size 20.4 would just fit; the expected 0.5 is the whole size below it, 20 of 40.
    EXPECT_EQ(LayOut("Congratulations", {width * 0.51f, 500}, format).scale, 0.5f);
    EXPECT_EQ(LayOut("a\nb", {500, LayOut("a").bounds.Height()}, format).scale, 0.5f);
    EXPECT_EQ(LayOut("Congratulations", {5, 5}, format).scale, 0.25f);
}

TEST(TextLayout, SizeTagsAndKerningCount) {
    EXPECT_NEAR(WidthOf("<size=200%>100</size>"), 2 * WidthOf("100"), 0.01f);
    EXPECT_NEAR(LayOut("a<size=200%>b").bounds.Height(), 2 * LayOut("ab").bounds.Height(), 0.01f);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

TEST(TextLayout, TakesMissingCharactersFromAnotherFace) {
    const TextLayout layout = LayOut("aЖ\U000F1234");
    // The last character is from a private use range and comes out as the replacement character.
    EXPECT_EQ(LinesOf(layout), "aЖ\uFFFD");
    EXPECT_NE(layout.characters.at(0).glyph.face, layout.characters.at(1).glyph.face);
}

using TextComponent = test::EngineTest;

TEST_F(TextComponent, FollowsChangesOfTextFormatAndRectangle) {
    Text& text = NewNode().SetSize({1000, 100}).Add<Text>("00");
    const float width = text.TextBounds().Width();
    text.SetText("00 00");
    EXPECT_GT(text.TextBounds().Width(), 2 * width);
    text.Owner().SetSize({width, 100});
    EXPECT_NEAR(text.TextBounds().Width(), width, 0.01f);
    // The preferred width is that of the unwrapped line, although the node is now too narrow for
    // it.
    EXPECT_GT(text.PreferredSize().x, 2 * width);
    text.fontSize /= 2;
    // At half size "00 00" is still wider than the node by half a blank, so it stays wrapped and
    // the bounds are those of a half-size "00".
    EXPECT_NEAR(text.TextBounds().Width(), width / 2, 0.01f);
}

}  // namespace
}  // namespace vidovaro
