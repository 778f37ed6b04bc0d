/*
 * Makes the stored part of an item's stage changes from its save text, id, currency and wallet
 * alone, so an order can end with no row at hand. A failed change refunds first and clears second,
 * since the refund reads the amount from the order that clearing erases. An order request that
 * fails also leaves a run-out key, which outlives the order until it is taken.
 */
#include "prizes/redeem/item_order.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "prizes/popups/pp_show_helper.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/stored_order.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace Record = TavrosiDumbrelUserData;
using TavrosiPPCardHandler::kWalletCurrencies;

namespace {

/// Set with the refund of an order that ran out, until the player is told.
constexpr std::string_view kRunOutKey = "ZUP_Q_RUN_OUT_{0}_{1}";

}  // namespace

using TavrosiPPCardHandler::kWallets;

// Compares the text with the name built for each currency and wallet instead of parsing it; the id
// is passed on unchecked.
std::optional<ItemOrder> ItemOrder::Named(std::string_view saveText, int id) {
    for (const Currency currency : kWalletCurrencies) {
        for (const Wallet wallet : kWallets) {
            if (saveText == Format("{0}{1}", NameOf(currency), TavrosiPPCardHandler::SaveSufix(wallet)))
                return ItemOrder{std::string(saveText), id, currency, wallet};
        }
    }
    return std::nullopt;
}

std::string ItemOrder::OrderKey() const {
    return Format("ZUP_Q_ORDER_{0}_{1}", saveText, id);
}

std::optional<float> ItemOrder::PaidAmount() const {
    return StoredOrder::Load(OrderKey()).amount;
}

// A stored amount of 0 wins over the fallback, and then nothing is credited.
void ItemOrder::ReturnCurrencyBack(float fallback) const {
    const float amount = PaidAmount().value_or(fallback);
    if (amount <= 0 || TavrosiPPCardHandler::IsSkin(currency)) return;
    // The credits below are not told the wallet, so this scope must last until they are made.
    const TavrosiPPCardHandler::WalletScope scope(wallet);
    if (wallet == Wallet::Normal) {
        TavrosiPPCardHandler::CollectCash(NameOf(currency), PPShowHelper::GetEventName(currency), amount);
        TavrosiPPCardHandler::UpdateAllCash();
    } else {
        Record::AddCarats(NameOf(currency), amount);
    }
    TavrosiRedeemEntityPage::_isDirty = true;
}

void ItemOrder::Clear() const {
    Record::ResetItemRedeem(saveText, id);
    Prefs::Erase(OrderKey());
}

void ItemOrder::EndProcessing(bool success, float fallback) const {
    if (!success) {
        ReturnCurrencyBack(fallback);
        return Clear();
    }
    (wallet == Wallet::Normal ? Record::SetItemOrderRequest : Record::SetWaitingForTransfer)(saveText, id);
    TavrosiRedeemEntityPage::SetItemPurchased();
}

void ItemOrder::EndOrderRequest(bool success, float fallback) const {
    if (!success) {
        ReturnCurrencyBack(fallback);
        // Clear erases the order's key but not this one, so the notice survives it.
        Prefs::SetBool(RunOutKey(), true);
        return Clear();
    }
    Record::SetWaitingForTransfer(saveText, id);
}

void ItemOrder::RestartOrderRequest(DateTime at, int counted) const {
    Record::RestartOrderRequest(saveText, id, at, counted);
}

std::string ItemOrder::RunOutKey() const {
    return Format(kRunOutKey, saveText, id);
}

bool ItemOrder::TakeRunOutNotice() const {
    const bool noted = Prefs::Has(RunOutKey());
    Prefs::Erase(RunOutKey());
    return noted;
}

bool ItemOrder::TakeRunOutNotices(std::string_view saveText) {
    // For "A" the prefix ends in "A_", so it finds the keys ending in "A_-1" and "A_12" but not
    // "AB_3".
    const std::string prefix = Format(kRunOutKey, saveText, "");
    const std::vector<std::string> noted = Prefs::KeysStartingWith(prefix);
    for (const std::string& key : noted) Prefs::Erase(key);
    return !noted.empty();
}

}  // namespace vidovaro
