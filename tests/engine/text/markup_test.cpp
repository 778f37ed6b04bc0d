/*
 * Checks how markup is split into styled runs, stripped to plain characters and escaped.
 * ParseMarkup yields runs that carry the style in force where they stood, and StripMarkup yields
 * bare characters. The last test joins all three functions by wrapping an escaped name in a real
 * tag.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace vidovaro {
namespace {

TEST(Markup, TagsNestAndRestoreWhatWasBefore) {
    const auto text = ParseMarkup(
        "a<color=#f00>b<size=150%><color=#00FF0080>c</color>d<size=20><b>e</b></size>"
        "<sprite=3></size></color>f");
    // The runs are a, b, c, d, e, the sprite and f; style tags yield no run of their own.
    ASSERT_EQ(text.size(), 7U);
    EXPECT_EQ(text[0].color, std::nullopt);
    EXPECT_EQ(text[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text[2].color, Color::Hex(0x00FF00, 128.0f / 255));
    EXPECT_EQ(text[3].color, Color::Hex(0xFF0000));
    // 150% of the base 40 is 60, while the plain 20 of the next run ignores the base.
    EXPECT_EQ(text[3].size.Resolve(40), 60);
    EXPECT_EQ(text[4].size.Resolve(40), 20);
    EXPECT_TRUE(text[4].bold);
    EXPECT_EQ(text[5].sprite, 3);
    EXPECT_EQ(text[5].size.Resolve(40), 60);
    EXPECT_FALSE(text[5].bold);
    EXPECT_EQ(text[6].color, std::nullopt);
    EXPECT_EQ(text[6].size.Resolve(40), 40);
}

TEST(Markup, WhatIsNoTagIsShownAsItStands) {
    for (const char* text : {"<", "<>", "1 < 2 > 0", "<color>", "<color=>", "<color=#12345>", "<color=#ggg>",
                             "<color=mauve>", "<size=>", "<size=%>", "<size=-5>", "<size=nan>",
                             "<size=99999>", "<sprite=-1>", "<sprite=99999999999>", "<sprite=1", "<i>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
}

TEST(Markup, StrippingLeavesValidCharactersOnly) {
    // Each byte that is part of no valid character becomes one U+FFFD, so the two bytes of a
    // cut-off character give two.
    const std::pair<const char*, const char*> cases[] = {
        {"</color></size></b>a<color=red>b", "ab"},
        {"<<b>x<sprite=0><br>y", "<x\ny"},
        {"é€😀", "é€😀"},
        {"a\xFF!", "a\uFFFD!"},
        {"\xE2\x82", "\uFFFD\uFFFD"},            // cut short
        {"\xC0\xBC", "\uFFFD\uFFFD"},            // an overlong "<"
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST(Markup, AnEscapedNameIsShownLiterallyAndKeepsTheStyleAroundIt) {
    for (const std::string name : {"<sprite=1>", "</color><size=900%>", "<lt>", "Zoë <b"}) {
        // The added ">" would complete the "<b" of the last name to a tag if its "<" were left
        // unescaped.
        const std::string markup = "<color=red>" + EscapeMarkup(name) + "></color>";
        EXPECT_EQ(StripMarkup(markup), name + ">");
        EXPECT_EQ(ParseMarkup(markup).back().color, Color::Hex(0xFF0000));
    }
}

}  // namespace
}  // namespace vidovaro
