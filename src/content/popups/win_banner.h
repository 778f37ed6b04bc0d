#pragma once

#include "content/kit/place.h"
#include "prizes/popups/big_win_popup.h"

namespace vidovaro::content {

/// A crowned ribbon, 940 wide and 400 high, that drops in and shows any of the four headlines.
BigWinPopUp& WinBanner(Parent parent, const Place& place);

}  // namespace vidovaro::content
