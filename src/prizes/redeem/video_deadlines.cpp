#include "prizes/redeem/video_deadlines.h"

#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/prize.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro::VideoDeadlines {
namespace {

namespace Record = TavrosiDumbrelUserData;

/// A video counted before the time service answered: when, on the run's own clock, and the count with it.
struct EarlyVideo {
    double realElapsed;
    int counted;
};

std::vector<EarlyVideo> earlyVideos;

bool CanReturn(const ItemOrder& item, std::optional<float> fallback) {
    return (item.PaidAmount() || fallback) &&
           (item.wallet != Wallet::Normal || TavrosiPPCardHandler::HaveFxConfig());
}

void DecideAt(const Moment& moment) {
    for (const Record::StagedItem& staged : Record::ItemsInStage(RedeemStage::Processing)) {
        const auto item = ItemOrder::Named(staged.currency, staged.id);
        // The normal wallet's processing waits for a press, not for videos.
        if (!item || item->wallet == Wallet::Normal) continue;
        const Terms terms = ProcessingTerms(*item, PrizeTable::I().PROCESSING_VIDEOS);
        EndProcessing(*item, Decide(terms, moment.counted, moment.at), std::nullopt);
    }
    for (const Record::StagedItem& staged : Record::ItemsInStage(RedeemStage::OrderRequest)) {
        const auto item = ItemOrder::Named(staged.currency, staged.id);
        if (!item) continue;
        const Outcome outcome = Decide(OrderRequestTerms(*item), moment.counted, moment.at);
        EndOrderRequest(*item, outcome, item->Is24HourItem(), std::nullopt, moment);
    }
}

/// First as the stages stood just before the video, then with it.
void DecideVideo(DateTime at, int counted) {
    DecideAt({at, counted - 1});
    DecideAt({at, counted});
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
    if (outcome == Outcome::Waiting || !ServerTimeKnown() || item.Stage() != RedeemStage::Processing)
        return false;
    const bool goesOn = outcome == Outcome::Watched || item.IsWholeBalance();
    if (!goesOn && !CanReturn(item, fallback)) return false;
    item.EndProcessing(goesOn, fallback.value_or(0));
    return true;
}

bool EndOrderRequest(const ItemOrder& item, Outcome outcome, bool restarts, std::optional<float> fallback,
                     const Moment& moment) {
    if (outcome == Outcome::Waiting || !ServerTimeKnown() || item.Stage() != RedeemStage::OrderRequest)
        return false;
    if (outcome == Outcome::Watched) {
        item.EndOrderRequest(true, 0);
    } else if (restarts) {
        item.RestartOrderRequest(moment.at, moment.counted);
    } else if (CanReturn(item, fallback)) {
        item.EndOrderRequest(false, fallback.value_or(0));
    } else {
        return false;
    }
    return true;
}

void DecideAll() {
    if (ServerTimeKnown()) DecideAt({ServerNow(), TavrosiSDKMoreApi::GetShowAdNumber()});
}

void OnVideoCounted() {
    const int counted = TavrosiSDKMoreApi::GetShowAdNumber();
    if (!ServerTimeKnown()) return earlyVideos.push_back({Time::RealElapsed(), counted});
    DecideVideo(ServerNow(), counted);
}

void OnServerTime() {
    for (const EarlyVideo& video : std::exchange(earlyVideos, {}))
        DecideVideo(TavrosiTimeHandler::I().NowAt(video.realElapsed), video.counted);
    DecideAll();
}

}  // namespace vidovaro::VideoDeadlines
