#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {

/// An item's order as the store keeps it, whether or not a row shows it: the stored part of its stage
/// changes. Each change, with its refund, is made within one frame and so stored together.
struct ItemOrder {
    /// The id of the 24-hour exchange's item.
    static constexpr int k24HourItem = -1;

    /// The currency's name with the wallet's suffix.
    std::string saveText;
    int id = 0;
    Currency currency = Currency::Invalid;
    Wallet wallet = Wallet::Normal;

    /// The item of a wallet's currency that `saveText` names; none for any other text.
    static std::optional<ItemOrder> Named(std::string_view saveText, int id);

    RedeemStage Stage() const { return TavrosiDumbrelUserData::GetStage(saveText, id); }
    std::string OrderKey() const;
    bool Is24HourItem() const { return id == k24HourItem; }
    /// The 24-hour item or a withdrawal: it took whatever the wallet held.
    bool IsWholeBalance() const { return Is24HourItem() || wallet != Wallet::Normal; }
    /// What was paid, as the stored order says it.
    std::optional<float> PaidAmount() const;

    /// Credits the amount paid back to its wallet, or `fallback` when the stored order does not say it.
    void ReturnCurrencyBack(float fallback) const;
    /// Makes the item available again and forgets its order.
    void Clear() const;
    /// On to the order request in the normal wallet and to waiting for the transfer in the others; or back
    /// to available with the amount returned.
    void EndProcessing(bool success, float fallback) const;
    /// On to waiting for the transfer, or back to available with the amount returned and the player's
    /// notice of it stored.
    void EndOrderRequest(bool success, float fallback) const;
    /// A new day of the order request from `at`, counting the videos after the `counted`th.
    void RestartOrderRequest(DateTime at, int counted) const;

    /// Forgets the notice that the order ran out; answers whether there was one.
    bool TakeRunOutNotice() const;
    /// The same for every item of a currency in a wallet.
    static bool TakeRunOutNotices(std::string_view saveText);

private:
    std::string RunOutKey() const;
};

}  // namespace vidovaro
