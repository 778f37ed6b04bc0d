/*
 * Fills the templates of CoinFormats. The price, plus and minus forms run the amount through
 * DigitFormat first, because their templates take finished text and put only a sprite, a sign or a
 * color around it.
 */
#include "game/hud/coin_formats.h"

#include "engine/core/format.h"

namespace vidovaro {

std::string CoinFormats::MoneyFormat(int amount) {
    return Format(MONEY_FORMAT, amount);
}

std::string CoinFormats::MoneyFormatNoCol(int amount) {
    return Format(MONEY_FORMAT_NO_COL, amount);
}

std::string CoinFormats::DigitFormat(int amount) {
    return Format(DIGIT_FORMAT, amount);
}

std::string CoinFormats::GetPriceText(int amount) {
    return Format(PRICE_PREFIX, DigitFormat(amount));
}

std::string CoinFormats::GetPlusCoinText(int amount) {
    return Format(PLUS_COIN_PREFIX, DigitFormat(amount));
}

std::string CoinFormats::GetMinusCoinText(int amount) {
    return Format(MINUS_COIN_PREFIX, DigitFormat(amount));
}

}  // namespace vidovaro
