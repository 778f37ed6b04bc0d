#pragma once

#include <vector>

#include "prizes/redeem/prize.h"

/// The player's own latest deliveries, of every wallet and of the mall, for the tickers.
namespace vidovaro::Deliveries {

/// Call it in the frame that grants the prize.
void Note(const Prize& prize);
/// At most ten, newest first.
std::vector<Prize> Latest();
/// A line for each of those.
std::vector<std::string> TickerLines();

}  // namespace vidovaro::Deliveries
