/*
 * Keeps the state, freight payment, video mark and wait starts of mall orders in preferences,
 * under keys formed from the order's save text. A change of state goes through SetCurrState, which
 * stores it and then lets OnNewStateActivated take the video mark and start the clock of a wait.
 * Nothing is cached here, so a read goes back to the store.
 */
#include "prizes/mall/order_record.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "framework/time/time_handler.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/record/video_mark.h"

namespace vidovaro {
namespace {

// The order's save text replaces {0}. Changing one of these strings would cut players off from the
// values already stored under it.
constexpr std::string_view kStateKey = "ZUP_Q_1102_CURR_STATE_{0}";
constexpr std::string_view kAdsKey = "ZUP_Q_1102_ADS_{0}";
constexpr std::string_view kCouponKey = "ZUP_Q_1102_COUPON_MARK_{0}";
constexpr std::string_view kFreightCoinsKey = "ZUP_Q_1102_FREIGHT_COINS_{0}";
constexpr std::string_view kPendingKey = "ZUP_Q_1102_PENDING_TIME_{0}";
constexpr std::string_view kInDeliveringKey = "ZUP_Q_1102_IN_DELIVERING_TIME_{0}";
constexpr std::string_view kOrderKey = "ZUP_Q_1102_ORDER_{0}";

}  // namespace

MallOrderState MallOrderRecord::GetCurrState(std::string_view order) {
    // A missing value reads as Invalid, -1, and fails the range check below, just as a stored 5,
    // the value of Count, does.
    const auto state = State{Prefs::GetInt(Format(kStateKey, order), static_cast<int>(State::Invalid))};
    if (state >= State::Info && state < State::Count) return state;
    // Passing true keeps SetCurrState from calling back into this method, which would recurse
    // without end while the stored value is still out of range. It also leaves the video mark and
    // the clocks alone.
    SetCurrState(order, State::Info, true);
    return State::Info;
}

void MallOrderRecord::SetCurrState(std::string_view order, State state, bool isFirstSet) {
    // Compared before the write, since afterwards the stored state would equal the new one.
    // Storing Pending over Pending therefore does not restart its clock.
    const bool isNew = !isFirstSet && GetCurrState(order) != state;
    Prefs::SetInt(Format(kStateKey, order), static_cast<int>(state));
    if (isNew) OnNewStateActivated(order, state);
}

void MallOrderRecord::OnNewStateActivated(std::string_view order, State state) {
    // Taken at once: the next read may come only after a restart, and after videos that should count.
    VideoMark::Take(Format(kAdsKey, order));
    // Of the states, only the two waits have a clock; entering PayFreight or Delivered takes the
    // video mark and nothing more.
    if (state == State::Pending) ResetPendingTime(order);
    if (state == State::InDelivering) ResetInDeliveringDate(order);
}

int MallOrderRecord::GetAdsCount(std::string_view order) {
    return VideoMark::Get(Format(kAdsKey, order));
}

void MallOrderRecord::ResetAdsCount(std::string_view order) {
    VideoMark::Clear(Format(kAdsKey, order));
}

bool MallOrderRecord::IsBoughtByCoupon(std::string_view order) {
    return Prefs::GetBool(Format(kCouponKey, order));
}

void MallOrderRecord::SetBoughtByCoupon(std::string_view order) {
    Prefs::SetBool(Format(kCouponKey, order), true);
}

void MallOrderRecord::ResetBoughtByCoupon(std::string_view order) {
    Prefs::SetBool(Format(kCouponKey, order), false);
}

int MallOrderRecord::GetFreightCoins(std::string_view order) {
    // A negative stored amount reads as 0.
    return std::max(Prefs::GetInt(Format(kFreightCoinsKey, order), 0), 0);
}

void MallOrderRecord::SetFreightCoins(std::string_view order, int coins) {
    Prefs::SetInt(Format(kFreightCoinsKey, order), coins);
}

// Clears both traces together, as a coupon flag or coin amount left behind would still be read for
// this save text later.
void MallOrderRecord::ClearFreight(std::string_view order) {
    ResetBoughtByCoupon(order);
    SetFreightCoins(order, 0);
}

DateTime MallOrderRecord::GetPendingTime(std::string_view order) {
    return TavrosiDumbrelUserData::StartDateAt(Format(kPendingKey, order));
}

void MallOrderRecord::ResetPendingTime(std::string_view order) {
    // MallWait also counts against ServerNow, so the start and the end of a wait are measured by
    // the same clock.
    Prefs::SetDate(Format(kPendingKey, order), ServerNow());
}

DateTime MallOrderRecord::GetInDeliveringDate(std::string_view order) {
    return TavrosiDumbrelUserData::StartDateAt(Format(kInDeliveringKey, order));
}

void MallOrderRecord::ResetInDeliveringDate(std::string_view order) {
    Prefs::SetDate(Format(kInDeliveringKey, order), ServerNow());
}

std::string MallOrderRecord::OrderKey(std::string_view order) {
    return Format(kOrderKey, order);
}

}  // namespace vidovaro
