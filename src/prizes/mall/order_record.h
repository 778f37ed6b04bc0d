#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace vidovaro {

/// Where a mall order stands, in the order in which the states are passed. Info means for sale.
enum class MallOrderState { Invalid = -1, Info, PayFreight, Pending, InDelivering, Delivered, Count };

/// The stored values of the mall's orders. `order` is an order's save text.
struct MallOrderRecord {
    using State = MallOrderState;

    /// A missing or unknown state is stored as Info.
    static State GetCurrState(std::string_view order);
    /// Unless it `isFirstSet`, a state that differs from the stored one is also activated.
    static void SetCurrState(std::string_view order, State state, bool isFirstSet);
    /// Starts the state's count of videos, and its clock if it is a wait.
    static void OnNewStateActivated(std::string_view order, State state);

    /// The count of watched videos when the present state began.
    static int GetAdsCount(std::string_view order);
    static void ResetAdsCount(std::string_view order);

    static bool IsBoughtByCoupon(std::string_view order);
    static void SetBoughtByCoupon(std::string_view order);
    static void ResetBoughtByCoupon(std::string_view order);
    /// The coins that paid the freight; 0 when a coupon or videos did.
    static int GetFreightCoins(std::string_view order);
    static void SetFreightCoins(std::string_view order, int coins);
    /// Forgets how the freight was paid.
    static void ClearFreight(std::string_view order);

    // When each wait began. A date that is missing, unreadable or still to come becomes now.

    static DateTime GetPendingTime(std::string_view order);
    static void ResetPendingTime(std::string_view order);
    static DateTime GetInDeliveringDate(std::string_view order);
    static void ResetInDeliveringDate(std::string_view order);

    /// The key of the order's StoredOrder.
    static std::string OrderKey(std::string_view order);
};

}  // namespace vidovaro
