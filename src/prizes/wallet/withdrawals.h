#pragma once

#include <string>

#include "prizes/rules/currency.h"

namespace vidovaro {

/// The numbered withdrawals of the lottery's or the puzzle's wallet.
class Withdrawals {
public:
    constexpr explicit Withdrawals(Wallet wallet) : m_wallet(wallet) {}

    /// The id of the next withdrawal, which is also how many were made. Never that of an earlier order.
    int GetAmountID() const;
    /// Answers the id that it has used up.
    int IncreaseAmountID() const;
    float GetAmount(int id) const;
    void SetAmount(int id, float carats) const;
    std::string GetAmountSaveText(int id) const;

private:
    std::string IdKey() const;
    int StoredId() const;

    Wallet m_wallet;
};

}  // namespace vidovaro
