#pragma once

#include <string>

#include "engine/text/text.h"

namespace vidovaro::content {

namespace palette {
inline constexpr Color kPlum = Color::Hex(0x3B1F4A);
inline constexpr Color kPurple = Color::Hex(0x7B4BD6);
inline constexpr Color kLilac = Color::Hex(0xD9C6F5);
inline constexpr Color kNight = Color::Hex(0x1A0F3A);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
/// Text on cream.
inline constexpr Color kInk = Color::Hex(0x5A3420);
inline constexpr Color kPaleGold = Color::Hex(0xFFF09A);
inline constexpr Color kGold = Color::Hex(0xFFD43B);
inline constexpr Color kAmber = Color::Hex(0xFF9F1C);
inline constexpr Color kGreen = Color::Hex(0x5BD13A);
inline constexpr Color kBlue = Color::Hex(0x35A7F5);
inline constexpr Color kRed = Color::Hex(0xF2484F);
inline constexpr Color kPink = Color::Hex(0xFF7AB8);
}  // namespace palette

/// The colour of a button. Green goes ahead, blue plays a video, gold buys or collects, red declines.
enum class Hue { Green, Blue, Gold, Red, Purple, Grey };

/// How a label looks. Start from Heading, Amount, Body or Note: `Body(36).Left()`.
struct LabelStyle {
    float size = 40;
    Color color = kWhite;
    bool outlined = false;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;

    LabelStyle Aligned(TextAlign to) const { return {size, color, outlined, to, wrap}; }
    LabelStyle Left() const { return Aligned(TextAlign::Left); }
    LabelStyle Right() const { return Aligned(TextAlign::Right); }
    LabelStyle Colored(Color to) const { return {size, to, outlined, alignment, wrap}; }
    LabelStyle OneLine() const { return {size, color, outlined, alignment, false}; }

    void ApplyTo(Text& text) const;
};

/// White with a plum outline; reads on anything.
inline LabelStyle Heading(float size = 52) {
    return {size, kWhite, true};
}

/// Gold with a plum outline, on one line.
inline LabelStyle Amount(float size = 56) {
    return Heading(size).Colored(palette::kGold).OneLine();
}

/// Brown, for cream panels and cards.
inline LabelStyle Body(float size = 40) {
    return {size, palette::kInk};
}

/// Lilac, for dark grounds.
inline LabelStyle Note(float size = 34) {
    return {size, palette::kLilac};
}

/// What a label says: the text of a localiser key, a Verbatim text, or `{}` when code fills it in.
class Words {
public:
    Words() = default;
    Words(const char* key);

    const std::string& Get() const { return m_text; }

private:
    friend Words Verbatim(std::string text);

    std::string m_text;
};

/// For numbers, signs and texts that are localised already.
Words Verbatim(std::string text);

/// Makes <sprite=N> show 0 coin, 1 diamond, 2 gold, 3 star, 4 chip, 5 pearl, 6 amber, 7 coupon, 8 video,
/// 9 key, 10 shield and 11 the sign of the carat.
void UseInlineSprites();

}  // namespace vidovaro::content
