/*
 * Translates between a currency, its stored name and its event tag by searching one small table.
 * All three functions go through Find, which answers with a fixed invalid row when nothing
 * matches, so callers get a usable value for any input.
 */
#include "prizes/rules/currency.h"

#include <algorithm>
#include <array>

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

struct CurrencyTexts {
    Currency currency;
    std::string_view name;
    std::string_view eventTag;
};

constexpr CurrencyTexts kInvalid{Currency::Invalid, "Invalid", ""};
// A currency without a row here, such as Count, is named "Invalid" and has no tag, so a new
// enumerator needs a row too.
constexpr std::array<CurrencyTexts, 6> kCurrencies{{{Currency::Pearl, _Pearl, "PP"},
                                                    {Currency::Amber, _Amber, "AM"},
                                                    {Currency::Coin, _Coin, ""},
                                                    {Currency::Diamond, _Diamond, "DA"},
                                                    {Currency::Gold, _Gold, "GD"},
                                                    {Currency::Skin, _Skin, ""}}};

// Searches by whichever member is passed, and compares exactly: "Pearl" finds its row, "pearl"
// gives kInvalid. The reference is to static data and stays valid.
template <class T>
const CurrencyTexts& Find(T CurrencyTexts::*field, T value) {
    const auto found = std::ranges::find(kCurrencies, value, field);
    return found == kCurrencies.end() ? kInvalid : *found;
}

}  // namespace

std::string_view NameOf(Currency currency) {
    return Find(&CurrencyTexts::currency, currency).name;
}

Currency ParseCurrency(std::string_view name) {
    return Find(&CurrencyTexts::name, name).currency;
}

std::string_view EventTagOf(Currency currency) {
    return Find(&CurrencyTexts::currency, currency).eventTag;
}

}  // namespace vidovaro
