#pragma once

#include <cmath>

// Balances are shown to two decimals, so they are kept to two: 9.996 would read "10.00" and not buy 10.

namespace vidovaro {

inline double RoundToHundredths(double amount) {
    return std::round(amount * 100) / 100;
}

/// Leaves an amount such as 9.99 as it is, though its nearest double lies just below it.
inline double FloorToHundredths(double amount) {
    const double nearest = RoundToHundredths(amount);
    return nearest <= amount ? nearest : RoundToHundredths(nearest - 0.01);
}

}  // namespace vidovaro
