#include "prizes/redeem/video_deadlines.h"

#include <utility>

#include "framework/time/time_handler.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/prize.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro::VideoDeadlines {
namespace {

namespace Record = TavrosiDumbrelUserData;

bool ranOutAway = false;

bool CanReturn(const ItemOrder& item, std::optional<float> fallback) {
    return (item.PaidAmount() || fallback) &&
           (item.wallet != Wallet::Normal || TavrosiPPCardHandler::HaveFxConfig());
}

}  // namespace

Outcome Decide(const Terms& terms, int counted, DateTime at) {
    if (at > terms.deadline) return Outcome::TimeOver;
    return counted - terms.videoBase >= terms.videos ? Outcome::Watched : Outcome::Waiting;
}

Terms ProcessingTerms(const ItemOrder& item, int videos) {
    return {
        .videos = videos,
        .videoBase = Record::GetItemDeliveryAds(item.saveText, item.id),
        .deadline = Record::GetItemDeliveryTime(item.saveText, item.id) + PrizeTable::I().PROCESSING_TIME};
}

Terms OrderRequestTerms(const ItemOrder& item) {
    return {.videos = PrizeTable::I().ORDER_VIDEOS,
            .videoBase = Record::GetItemOrderRequestAd(item.saveText, item.id),
            .deadline = Record::GetOrderRequestDate(item.saveText, item.id) + kOrderRequestTime};
}

bool EndProcessing(const ItemOrder& item, Outcome outcome, std::optional<float> fallback) {
    if (outcome == Outcome::Waiting || item.Stage() != RedeemStage::Processing) return false;
    const bool goesOn = outcome == Outcome::Watched || item.IsWholeBalance();
    if (!goesOn && !CanReturn(item, fallback)) return false;
    item.EndProcessing(goesOn, fallback.value_or(0));
    return true;
}

bool EndOrderRequest(const ItemOrder& item, Outcome outcome, bool restarts, std::optional<float> fallback) {
    if (outcome == Outcome::Waiting || item.Stage() != RedeemStage::OrderRequest) return false;
    if (outcome == Outcome::Watched) {
        item.EndOrderRequest(true, 0);
    } else if (restarts) {
        item.RestartOrderRequest();
    } else if (CanReturn(item, fallback)) {
        item.EndOrderRequest(false, fallback.value_or(0));
    } else {
        return false;
    }
    return true;
}

void DecideAll() {
    const DateTime now = ServerNow();
    const int counted = TavrosiSDKMoreApi::GetShowAdNumber();
    for (const Record::StagedItem& staged : Record::ItemsInStage(RedeemStage::Processing)) {
        const auto item = ItemOrder::Named(staged.currency, staged.id);
        // The normal wallet's processing waits for a press, not for videos.
        if (!item || item->wallet == Wallet::Normal) continue;
        const Terms terms = ProcessingTerms(*item, PrizeTable::I().PROCESSING_VIDEOS);
        EndProcessing(*item, Decide(terms, counted, now), std::nullopt);
    }
    for (const Record::StagedItem& staged : Record::ItemsInStage(RedeemStage::OrderRequest)) {
        const auto item = ItemOrder::Named(staged.currency, staged.id);
        if (!item) continue;
        const Outcome outcome = Decide(OrderRequestTerms(*item), counted, now);
        if (EndOrderRequest(*item, outcome, item->Is24HourItem(), std::nullopt) &&
            item->Stage() == RedeemStage::Available)
            ranOutAway = true;
    }
}

bool TakeRunOutNotice() {
    return std::exchange(ranOutAway, false);
}

}  // namespace vidovaro::VideoDeadlines
