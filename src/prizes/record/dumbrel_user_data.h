#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

/// Where the order of an item stands. Each stage has a stored flag or date of its own, and the first in
/// this list that is set is the item's stage.
enum class RedeemStage {
    Redeemed,
    Delivering,
    TransferFailed,
    Transferring,
    WaitingForTransfer,
    OrderRequest,
    Processing,
    Available
};

}  // namespace vidovaro

/// The stored record of the prize economy. It reads and writes the store directly, and takes its dates from
/// the server-anchored clock.
namespace vidovaro::TavrosiDumbrelUserData {

// The current wallet's balances, never below 0. Those of the normal wallet are a copy of the SDK's:
// credit them through TavrosiPPCardHandler.

/// 0 for a currency that wallets do not hold. Cheap enough for every frame.
float GetCarats(Currency currency);
inline float GetCarats(std::string_view currency) {
    return GetCarats(ParseCurrency(currency));
}
void SetCarats(std::string_view currency, float carats);
void AddCarats(std::string_view currency, float carats);
void RemoveCarats(std::string_view currency, float carats);

// Mall coupons, never below 0

int GetCoupons();
void SetCoupons(int coupons);
void AddCoupons(int coupons);
void RemoveCoupons(int coupons);

// The slot machine's one free win of each currency

bool ShouldFreePP();
bool ShouldFreeAM();
void RemoveFreeCollectPP();
void RemoveFreeCollectAM();

// An item's stage. `currency` is its save text: the currency's name with the wallet's suffix.

RedeemStage GetStage(std::string_view currency, int id);
bool IsItemRedeemed(std::string_view currency, int id);
bool IsDelivering(std::string_view currency, int id);
bool IsTransferFailed(std::string_view currency, int id);
bool IsTransferring(std::string_view currency, int id);
bool IsWaitingForTransfer(std::string_view currency, int id);
bool IsOrderRequest(std::string_view currency, int id);
bool IsItemProcessing(std::string_view currency, int id);
/// The item is in any stage but Available.
bool IsItemDirty(std::string_view currency, int id);

struct StagedItem {
    /// The save text.
    std::string currency;
    int id = 0;
};
/// Every item that the store holds in `stage`; none for Available, which has no stored value.
std::vector<StagedItem> ItemsInStage(RedeemStage stage);

void SetItemRedeemed(std::string_view currency, int id);
/// Also starts the processing countdown, unless it runs.
void SetItemProcessing(std::string_view currency, int id);
void ResetItemProcessing(std::string_view currency, int id);
/// Also ends the processing.
void SetItemOrderRequest(std::string_view currency, int id);
void SetWaitingForTransfer(std::string_view currency, int id);
void ResetWaitingForTransfer(std::string_view currency, int id);
/// Also ends the waiting.
void SetItemTransferring(std::string_view currency, int id);
void SetTransferFailed(std::string_view currency, int id);
void SetItemDelivering(std::string_view currency, int id);
/// Makes the item available again.
void ResetItemRedeem(std::string_view currency, int id);

// When a stage began. A missing or unreadable date becomes now.

/// The start of any wait. One that lies ahead, as after the clock was put back, also becomes now. Until the
/// time service has answered, nothing is stored: a missing date reads as now, and one ahead as it stands.
DateTime StartDateAt(std::string_view key);
/// The start of the processing countdown.
DateTime GetItemDeliveryTime(std::string_view currency, int id);
void ResetItemDeliveryTime(std::string_view currency, int id);
/// These three are now, and store nothing, while the item is in another stage.
DateTime GetOrderRequestDate(std::string_view currency, int id);
DateTime GetTransferringDate(std::string_view currency, int id);
DateTime GetDeliveringDate(std::string_view currency, int id);
void ResetOrderRequestDate(std::string_view currency, int id);
/// A new day of the order request from `at`, counting the videos after the `counted`th.
void RestartOrderRequest(std::string_view currency, int id, DateTime at, int counted);

// The count of watched videos when a stage began, taken the first time it is asked for.

int GetItemDeliveryAds(std::string_view currency, int id);
void ResetItemDeliveryAds(std::string_view currency, int id);
/// 0 while the item is in another stage.
int GetItemOrderRequestAd(std::string_view currency, int id);
void ResetItemOrderRequestAd(std::string_view currency, int id);

}  // namespace vidovaro::TavrosiDumbrelUserData
