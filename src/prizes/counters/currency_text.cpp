/*
 * Writes amounts with grouped thousands, for the counters and for other labels.
 */
#include "prizes/counters/currency_text.h"

#include "engine/core/format.h"

namespace vidovaro {

std::string CurrencyText::DigitIntFormat(float amount) {
    return Format(DIGIT_FORMAT, amount);
}

std::string CurrencyText::DigitFFormat(float amount) {
    return Format(DIGIT_F_FORMAT, amount);
}

// Whole numbers get decimals here as well: 1234 becomes "1,234.00", where DigitIntFormat3 gives
// "1,234".
std::string CurrencyText::DigitIntFormat2(int amount) {
    return Format(DIGIT_FORMAT, amount);
}

std::string CurrencyText::DigitIntFormat3(int amount) {
    return Format(DIGIT_FORMAT2, amount);
}

}  // namespace vidovaro
