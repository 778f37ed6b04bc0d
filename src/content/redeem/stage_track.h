#pragma once

#include "content/kit/place.h"
#include "prizes/rules/currency.h"

namespace vidovaro {
class StageTrack;
}

namespace vidovaro::content {

/// The steps of an order from that wallet, spread over the place's width. It needs a height of 124.
StageTrack& AddStageTrack(Parent parent, Wallet wallet, const Place& place);

}  // namespace vidovaro::content
