#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

/// What an order delivers.
struct Prize {
    int chips = 0;
    int coins = 0;

    /// Adds both to the player's record.
    void Grant() const;
    /// "40 chips + 10,000 coins", with their icons.
    std::string GetText() const;
    bool IsEmpty() const { return chips <= 0 && coins <= 0; }
    bool operator==(const Prize&) const = default;
};

/// Whether a balance pays a price: the rule of every REDEEM and buy button, whose lock shows where it does
/// not. Nothing is for sale at a price not above 0.
bool CanAfford(double balance, double price);

/// The prizes and the terms of their orders: assets/tuning/prizes.json.
struct PrizeTable {
    static const PrizeTable& I();

    /// Those of the normal wallet, by item id.
    std::map<Currency, std::vector<Prize>> prizes;
    int COINS_PER_CARAT = 0;
    int PROCESSING_VIDEOS = 0;
    std::chrono::minutes PROCESSING_TIME{};
    int ORDER_VIDEOS = 0;
    int SKIP_PRICE = 0;
    std::chrono::minutes TRANSFER_TIME{};

    std::optional<Prize> Find(Currency currency, int id) const;
    /// What a whole balance is exchanged for.
    Prize ForBalance(float carats) const;
};

/// Whether the player's coins pay SKIP_PRICE, which passes an order request without its videos or pays a
/// mall order's freight without a coupon. The rule of CanAfford.
bool CanAffordSkip();

/// How long an order request waits for its videos.
inline constexpr std::chrono::hours kOrderRequestTime{24};

}  // namespace vidovaro
