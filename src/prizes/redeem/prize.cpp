/*
 * Reads the prize table from the tuning data and works out what an order delivers: a listed prize
 * by item id, or coins for a whole balance. One strict reader serves both the table and other
 * JSON. A malformed prize gives PrizeFrom's caller nothing, but makes reading the table throw.
 */
#include "prizes/redeem/prize.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "framework/localisation/localizer.h"
#include "game/player/game_user_data.h"
#include "prizes/redeem/prize_json.h"

namespace vidovaro {
namespace {

using Json = nlohmann::ordered_json;

// The order of the checks matters: the type is tested before the value, and the range before the
// narrowing to int. So 0 and 40 pass, while 40.5, -1 and 2147483648 give nothing.
std::optional<int> CountIn(const Json& json, const char* name) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_number_integer() || *member < 0 || *member > INT_MAX) return {};
    return member->get<int>();
}

PrizeTable ReadTable(const Json& json) {
    PrizeTable table;
    for (const auto& [currency, prizes] : json.at("prizes").items()) {
        // A prize's place in its list becomes the item id that Find takes, so reordering the list
        // changes what each item pays out.
        for (const Json& prize : prizes)
            table.prizes[ParseCurrency(currency)].push_back(PrizeFrom(prize).value());
    }
    table.COINS_PER_CARAT = json.at("COINS_PER_CARAT");
    table.PROCESSING_VIDEOS = json.at("PROCESSING_VIDEOS");
    table.PROCESSING_TIME = std::chrono::minutes(json.at("PROCESSING_MINUTES").get<int>());
    table.ORDER_VIDEOS = json.at("ORDER_VIDEOS");
    table.SKIP_PRICE = json.at("SKIP_PRICE");
    table.TRANSFER_TIME = std::chrono::minutes(json.at("TRANSFER_MINUTES").get<int>());
    return table;
}

}  // namespace

Json ToJson(const Prize& prize) {
    return {{"chips", prize.chips}, {"coins", prize.coins}};
}

std::optional<Prize> PrizeFrom(const Json& json) {
    const auto chips = CountIn(json, "chips");
    const auto coins = CountIn(json, "coins");
    if (!chips || !coins) return std::nullopt;
    return Prize{*chips, *coins};
}

bool CanAfford(double balance, double price) {
    // A balance equal to the price is enough. An amount still at -1 can never be paid.
    return price > 0 && balance >= price;
}

bool CanAffordSkip() {
    return CanAfford(TavrosiGameUserData::GetCoins(), PrizeTable::I().SKIP_PRICE);
}

void Prize::Grant() const {
    if (chips > 0) TavrosiGameUserData::AddChips(chips);
    if (coins > 0) TavrosiGameUserData::AddCoins(coins);
}

std::string Prize::GetText() const {
    const std::string chipsText = Localised("MENU_PRIZE_CHIPS_FORMAT", chips);
    const std::string coinsText = Localised("MENU_PRIZE_COINS_FORMAT", coins);
    if (chips > 0 && coins > 0) return Localised("MENU_PRIZE_BOTH_FORMAT", coinsText, chipsText);
    return chips > 0 ? chipsText : coinsText;
}

const PrizeTable& PrizeTable::I() {
    // Read at the first call and kept; if reading throws, the next call tries again.
    static const PrizeTable table = ReadTable(Tuning("prizes"));
    return table;
}

std::optional<Prize> PrizeTable::Find(Currency currency, int id) const {
    const auto list = prizes.find(currency);
    // The id is checked for being negative before the cast, so the 24-hour item's -1 finds
    // nothing.
    if (list == prizes.end() || id < 0 || id >= std::ssize(list->second)) return std::nullopt;
    return list->second[static_cast<std::size_t>(id)];
}

Prize PrizeTable::ForBalance(float carats) const {
    // Counted in the hundredths that the player sees: as a float, 0.29 is a little less than that.
    const double hundredths = std::round(std::max(0.0f, carats) * 100.0);
    // With a rate of 100, 0.29 becomes 29 hundredths and 29 coins; flooring the unrounded product
    // would give 28. The sum is done in double, so a large balance cannot overflow an int before
    // Saturate.
    return {.coins = Saturate(std::floor(hundredths * COINS_PER_CARAT / 100))};
}

}  // namespace vidovaro
