#pragma once

#include "content/kit/place.h"
#include "prizes/rules/currency.h"

namespace vidovaro {
class StageTrack;
enum class RedeemStage;
}  // namespace vidovaro

namespace vidovaro::content {

struct StepLook {
    RedeemStage stage;
    const char* glyph;
    std::string caption;
};

/// The steps, spread over the place's width. It needs a height of 124.
StageTrack& AddStageTrack(Parent parent, const std::vector<StepLook>& looks, const Place& place);
/// The steps of an order from that wallet.
StageTrack& AddStageTrack(Parent parent, Wallet wallet, const Place& place);

}  // namespace vidovaro::content
