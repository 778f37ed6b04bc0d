/*
 * Works out where an item's order stands from flags and dates stored per item, and moves it from
 * stage to stage. No stage is stored as such: GetStage tests the keys from the last stage back to
 * the first, so a later stage hides whatever earlier ones left behind. Setters write their own
 * stage's key and in some cases clear the one before, while ResetItemRedeem clears them all. Waits
 * are measured from dates that pass through StartDateAt and from video counts kept by VideoMark.
 */
#include "engine/core/format.h"
#include "engine/core/parse_number.h"
#include "engine/core/prefs.h"
#include "framework/time/time_handler.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/record/video_mark.h"

namespace vidovaro::TavrosiDumbrelUserData {
namespace {

// In each of these patterns {0} is the save text and {1} the item's id. ItemsInStage takes the
// keys apart again, so a stage's pattern needs fixed text before {0} and must end in an underscore
// and {1}.
constexpr std::string_view PP_REDEEMED_ID = "ZUP_PP_REDEEMED_ID_{0}_{1}";
constexpr std::string_view PP_PROCESSING_ID = "PP_PROCESSING_ID_{0}_{1}";
constexpr std::string_view ZUP_Q_DELIVERY_TIME = "ZUP_Q_DELIVERY_TIME_{0}_{1}";
constexpr std::string_view ZUP_Q_DELIVERY_ADS = "ZUP_Q_DELIVERY_ADS_{0}_{1}";
constexpr std::string_view ZUP_Q_DELIVERING_TIME = "ZUP_Q_DELIVERING_TIME_{0}_{1}";
constexpr std::string_view ZUP_Q_TRANSFERRING_TIME = "ZUP_Q_TRANSFERRING_TIME_{0}_{1}";
constexpr std::string_view ZUP_Q_WAITING_FOR_TRANSFER = "ZUP_Q_WAITING_FOR_TRANSFER_{0}_{1}";
constexpr std::string_view ZUP_Q_TRANSFER_FAILED = "ZUP_Q_TRANSFER_FAILED_{0}_{1}";
constexpr std::string_view ZUP_Q_ORDER_REQUEST_TIME = "ZUP_Q_ORDER_REQUEST_TIME_{0}_{1}";
constexpr std::string_view ZUP_Q_ORDER_REQUEST_AD = "ZUP_Q_ORDER_REQUEST_AD_{0}_{1}";

void StampNow(std::string_view key) {
    Prefs::SetDate(key, ServerNow());
}

/// The flag or date whose value puts an item in the stage.
std::string_view KeyOf(RedeemStage stage) {
    switch (stage) {
        case RedeemStage::Redeemed: return PP_REDEEMED_ID;
        case RedeemStage::Delivering: return ZUP_Q_DELIVERING_TIME;
        case RedeemStage::TransferFailed: return ZUP_Q_TRANSFER_FAILED;
        case RedeemStage::Transferring: return ZUP_Q_TRANSFERRING_TIME;
        case RedeemStage::WaitingForTransfer: return ZUP_Q_WAITING_FOR_TRANSFER;
        case RedeemStage::OrderRequest: return ZUP_Q_ORDER_REQUEST_TIME;
        case RedeemStage::Processing: return PP_PROCESSING_ID;
        // Available is the lack of any key; the empty result tells ItemsInStage that there is
        // nothing to look for.
        case RedeemStage::Available: break;
    }
    return {};
}

}  // namespace

RedeemStage GetStage(std::string_view currency, int id) {
    const auto flagged = [&](std::string_view key) { return Prefs::GetBool(Format(key, currency, id)); };
    // Any text counts as a date here, readable or not, so a damaged date keeps the item in its
    // stage and StartDateAt can replace it. Writing an empty string is how a date is cleared.
    const auto dated = [&](std::string_view key) {
        return !Prefs::GetString(Format(key, currency, id)).empty();
    };
    // The first match wins, so the tests must stay in this order. An item that has both an order
    // request date and the waiting flag is in WaitingForTransfer.
    if (flagged(PP_REDEEMED_ID)) return RedeemStage::Redeemed;
    if (dated(ZUP_Q_DELIVERING_TIME)) return RedeemStage::Delivering;
    if (flagged(ZUP_Q_TRANSFER_FAILED)) return RedeemStage::TransferFailed;
    if (dated(ZUP_Q_TRANSFERRING_TIME)) return RedeemStage::Transferring;
    if (flagged(ZUP_Q_WAITING_FOR_TRANSFER)) return RedeemStage::WaitingForTransfer;
    if (dated(ZUP_Q_ORDER_REQUEST_TIME)) return RedeemStage::OrderRequest;
    return flagged(PP_PROCESSING_ID) ? RedeemStage::Processing : RedeemStage::Available;
}

bool IsItemRedeemed(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::Redeemed;
}

bool IsDelivering(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::Delivering;
}

bool IsTransferFailed(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::TransferFailed;
}

bool IsTransferring(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::Transferring;
}

bool IsWaitingForTransfer(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::WaitingForTransfer;
}

bool IsOrderRequest(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::OrderRequest;
}

bool IsItemProcessing(std::string_view currency, int id) {
    return GetStage(currency, id) == RedeemStage::Processing;
}

bool IsItemDirty(std::string_view currency, int id) {
    return GetStage(currency, id) != RedeemStage::Available;
}

std::vector<StagedItem> ItemsInStage(RedeemStage stage) {
    const std::string_view key = KeyOf(stage);
    if (key.empty()) return {};
    // For Processing this gives "PP_PROCESSING_ID_", the part that all of the stage's keys share.
    const std::string_view prefix = key.substr(0, key.find("{0}"));
    std::vector<StagedItem> items;
    for (const std::string& stored : Prefs::KeysStartingWith(prefix)) {
        const std::string_view named = std::string_view(stored).substr(prefix.size());
        // The save text may hold underscores of its own, so the last one marks off the id:
        // "A_B_12" splits into "A_B" and 12. Keys without an underscore or a readable number are
        // skipped.
        const std::size_t split = named.rfind('_');
        const auto id =
            split == std::string_view::npos ? std::nullopt : ParseNumber<int>(named.substr(split + 1));
        if (!id) continue;
        // Finding the key does not prove the stage, as its flag may be false or a later stage may
        // be set. Asking GetStage as well means that an item is listed under one stage only.
        StagedItem item{.currency = std::string(named.substr(0, split)), .id = *id};
        // Only a key in the form that the item's own would take: "_07" is no id.
        if (Format(key, item.currency, item.id) == stored && GetStage(item.currency, item.id) == stage)
            items.push_back(std::move(item));
    }
    return items;
}

void SetItemRedeemed(std::string_view currency, int id) {
    Prefs::SetBool(Format(PP_REDEEMED_ID, currency, id), true);
}

void SetItemProcessing(std::string_view currency, int id) {
    Prefs::SetBool(Format(PP_PROCESSING_ID, currency, id), true);
    // Called for its side effect: it stores the start of the countdown if there is none and keeps
    // one that already runs. Before the server's time is known nothing is stored, and a later read
    // starts the countdown instead.
    GetItemDeliveryTime(currency, id);
}

void ResetItemProcessing(std::string_view currency, int id) {
    Prefs::SetBool(Format(PP_PROCESSING_ID, currency, id), false);
    // Without this, the next processing would go on from the old countdown.
    Prefs::SetString(Format(ZUP_Q_DELIVERY_TIME, currency, id), "");
}

void SetItemOrderRequest(std::string_view currency, int id) {
    // The date is written before the processing flag is cleared, so the item never reads as
    // Available in between. A repeated call during the stage keeps the first date.
    if (!IsOrderRequest(currency, id)) ResetOrderRequestDate(currency, id);
    ResetItemProcessing(currency, id);
}

void SetWaitingForTransfer(std::string_view currency, int id) {
    // Redeemed outranks every other stage, so the flag would have no effect on such an item until
    // ResetItemRedeem, which clears it anyway.
    if (!IsItemRedeemed(currency, id)) Prefs::SetBool(Format(ZUP_Q_WAITING_FOR_TRANSFER, currency, id), true);
}

void ResetWaitingForTransfer(std::string_view currency, int id) {
    if (!IsItemRedeemed(currency, id))
        Prefs::SetBool(Format(ZUP_Q_WAITING_FOR_TRANSFER, currency, id), false);
}

void SetItemTransferring(std::string_view currency, int id) {
    // Transferring is tested before WaitingForTransfer, so the date moves the item on at once and
    // clearing the flag afterwards leaves no gap.
    if (!IsTransferring(currency, id)) StampNow(Format(ZUP_Q_TRANSFERRING_TIME, currency, id));
    ResetWaitingForTransfer(currency, id);
}

void SetTransferFailed(std::string_view currency, int id) {
    if (!IsItemRedeemed(currency, id)) Prefs::SetBool(Format(ZUP_Q_TRANSFER_FAILED, currency, id), true);
}

void SetItemDelivering(std::string_view currency, int id) {
    // Delivering outranks TransferFailed, so the date alone also moves a failed item on and the
    // failure flag can stay.
    if (!IsDelivering(currency, id)) StampNow(Format(ZUP_Q_DELIVERING_TIME, currency, id));
}

// Every key that GetStage tests must be in one of these lists, since a single one left over would
// hold the item in that stage. The countdown's date and the video marks decide no stage, but are
// cleared so that the next order starts its waits afresh.
void ResetItemRedeem(std::string_view currency, int id) {
    for (const auto date :
         {ZUP_Q_DELIVERING_TIME, ZUP_Q_DELIVERY_TIME, ZUP_Q_ORDER_REQUEST_TIME, ZUP_Q_TRANSFERRING_TIME}) {
        Prefs::SetString(Format(date, currency, id), "");
    }
    for (const auto flag :
         {PP_REDEEMED_ID, PP_PROCESSING_ID, ZUP_Q_WAITING_FOR_TRANSFER, ZUP_Q_TRANSFER_FAILED}) {
        Prefs::SetBool(Format(flag, currency, id), false);
    }
    for (const auto mark : {ZUP_Q_DELIVERY_ADS, ZUP_Q_ORDER_REQUEST_AD}) {
        VideoMark::Clear(Format(mark, currency, id));
    }
}

DateTime StartDateAt(std::string_view key) {
    const auto stored = Prefs::GetDate(key);
    // The device's clock may lie either way, so it neither takes nor mends a date.
    if (!ServerTimeKnown()) return stored.value_or(ServerNow());
    // With the server at 12:00, a stored 10:00 is returned unchanged, while a stored 13:00 is
    // replaced by 12:00.
    if (stored && *stored <= ServerNow()) return *stored;
    StampNow(key);
    return ServerNow();
}

DateTime GetItemDeliveryTime(std::string_view currency, int id) {
    return StartDateAt(Format(ZUP_Q_DELIVERY_TIME, currency, id));
}

void ResetItemDeliveryTime(std::string_view currency, int id) {
    StampNow(Format(ZUP_Q_DELIVERY_TIME, currency, id));
}

DateTime GetOrderRequestDate(std::string_view currency, int id) {
    // The stage is checked first because StartDateAt stores a missing date, and for these three
    // stages the date is what puts an item in them. Without the check, asking for the delivering
    // date of an item in Processing would turn it into Delivering.
    return IsOrderRequest(currency, id) ? StartDateAt(Format(ZUP_Q_ORDER_REQUEST_TIME, currency, id))
                                        : ServerNow();
}

DateTime GetTransferringDate(std::string_view currency, int id) {
    return IsTransferring(currency, id) ? StartDateAt(Format(ZUP_Q_TRANSFERRING_TIME, currency, id))
                                        : ServerNow();
}

DateTime GetDeliveringDate(std::string_view currency, int id) {
    return IsDelivering(currency, id) ? StartDateAt(Format(ZUP_Q_DELIVERING_TIME, currency, id))
                                      : ServerNow();
}

void ResetOrderRequestDate(std::string_view currency, int id) {
    StampNow(Format(ZUP_Q_ORDER_REQUEST_TIME, currency, id));
}

void RestartOrderRequest(std::string_view currency, int id, DateTime at, int counted) {
    // The date and the video mark belong together: changing one alone would measure the new day's
    // time and its videos from different moments.
    Prefs::SetDate(Format(ZUP_Q_ORDER_REQUEST_TIME, currency, id), at);
    Prefs::SetInt(Format(ZUP_Q_ORDER_REQUEST_AD, currency, id), counted);
}

int GetItemDeliveryAds(std::string_view currency, int id) {
    return VideoMark::Get(Format(ZUP_Q_DELIVERY_ADS, currency, id));
}

void ResetItemDeliveryAds(std::string_view currency, int id) {
    VideoMark::Take(Format(ZUP_Q_DELIVERY_ADS, currency, id));
}

int GetItemOrderRequestAd(std::string_view currency, int id) {
    // Asking VideoMark outside the stage would take a mark too early, and videos watched before
    // the order request would then count towards it.
    return IsOrderRequest(currency, id) ? VideoMark::Get(Format(ZUP_Q_ORDER_REQUEST_AD, currency, id)) : 0;
}

void ResetItemOrderRequestAd(std::string_view currency, int id) {
    VideoMark::Take(Format(ZUP_Q_ORDER_REQUEST_AD, currency, id));
}

}  // namespace vidovaro::TavrosiDumbrelUserData
