#pragma once

#include "content/kit/place.h"

namespace vidovaro {
class TavrosiLottPage;
}

namespace vidovaro::content {

/// The page's ticket, 1000 by 1330: the target ball, the prize fields, the odds and the new-ticket button.
void AddTicket(TavrosiLottPage& page, Parent parent, const Place& place);

/// A seal that states the share of tickets that win; 230 wide.
Node& WinChanceSeal(Parent parent, const Place& place);

}  // namespace vidovaro::content
