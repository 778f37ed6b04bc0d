#include "prizes/redeem/video_deadlines.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/parse_number.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/item_order.h"
#include "prizes/redeem/prize.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro::VideoDeadlines {
namespace {

namespace Record = TavrosiDumbrelUserData;

/// A video counted before the time service answered in its run is stored under this prefix and its count,
/// with the moment it came on the service's clock as best known then.
constexpr std::string_view kEarlyVideo = "ZUP_Q_EARLY_VIDEO_";

/// The early videos of this run, by count: when they came, on the run's own clock, which the service's answer
/// turns into its time exactly.
std::map<int, double> videosOfThisRun;

struct EarlyVideo {
    std::string key;
    int counted = 0;
    std::optional<DateTime> at;
};

/// The stored early videos in the order they came. One whose count cannot be read comes first, as INT_MIN.
std::vector<EarlyVideo> StoredEarlyVideos() {
    std::vector<EarlyVideo> videos;
    for (std::string& key : Prefs::KeysStartingWith(kEarlyVideo)) {
        const auto counted = ParseNumber<int>(std::string_view(key).substr(kEarlyVideo.size()));
        const auto at = Prefs::GetDate(key);
        videos.push_back({std::move(key), counted.value_or(INT_MIN), at});
    }
    std::ranges::sort(videos, {}, &EarlyVideo::counted);
    return videos;
}

void StoreEarlyVideo(int counted) {
    const std::vector<EarlyVideo> stored = StoredEarlyVideos();
    DateTime at = TavrosiTimeHandler::I().EstimatedNow();
    if (!stored.empty() && stored.back().at) at = std::max(at, *stored.back().at);
    Prefs::SetDate(Format("{0}{1}", kEarlyVideo, counted), at);
    videosOfThisRun[counted] = Time::RealElapsed();
}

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
    if (!ServerTimeKnown()) return StoreEarlyVideo(counted);
    DecideVideo(ServerNow(), counted);
}

void OnServerTime() {
    const DateTime now = ServerNow();
    DateTime previous{};
    for (const EarlyVideo& video : StoredEarlyVideos()) {
        Prefs::Erase(video.key);
        if (video.counted == INT_MIN) continue;
        const auto ofThisRun = videosOfThisRun.find(video.counted);
        DateTime at = ofThisRun == videosOfThisRun.end() ? video.at.value_or(now)
                                                         : TavrosiTimeHandler::I().NowAt(ofThisRun->second);
        // No video came after the answer, nor before one that came earlier. One whose moment was lost counts
        // as of the answer.
        at = std::clamp(at, std::min(previous, now), now);
        previous = at;
        DecideVideo(at, video.counted);
    }
    videosOfThisRun.clear();
    DecideAll();
}

}  // namespace vidovaro::VideoDeadlines
