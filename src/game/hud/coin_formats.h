/*
 * Keeps the rich-text templates for whole amounts beside the functions that fill them; a counter
 * gets both by deriving from the struct.
 */
#pragma once

#include <string>

namespace vidovaro {

/// How amounts of coins and chips are written. CoinText and ChipText both offer these.
struct CoinFormats {
    static constexpr const char* DIGIT_FORMAT = "{0:n0}";
    static constexpr const char* MONEY_FORMAT = "<color=#00E50BFF>{0:n0}</color>";
    static constexpr const char* MONEY_FORMAT_NO_COL = "{0:n0}";
    static constexpr const char* PRICE_PREFIX = "<sprite=0> {0}";
    static constexpr const char* PLUS_COIN_PREFIX = "<sprite=0> <color=#F8F68C>+{0}</color>";
    // The sign belongs to the template, so the amount comes in positive: 50 gives -50 with the
    // sprite behind it.
    static constexpr const char* MINUS_COIN_PREFIX = "<color=#F8F68C>-{0}<sprite=0></color>";

    static std::string MoneyFormat(int amount);
    static std::string MoneyFormatNoCol(int amount);
    static std::string DigitFormat(int amount);
    static std::string GetPriceText(int amount);
    static std::string GetPlusCoinText(int amount);
    static std::string GetMinusCoinText(int amount);
};

}  // namespace vidovaro
