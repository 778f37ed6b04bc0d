#pragma once

#include "content/kit/widgets.h"
#include "prizes/sign_in/reward_nodes.h"

namespace vidovaro::content {

void AddSignInPage(Node& pages);

/// Lays out a step of a reward track on its node, and answers the card that dims with it.
Node& TrackCard(TrackNode& step);
/// Where a day's card goes in a track of four days above three.
Place DayPlace(int day);
inline constexpr Vec2 kWeekSize{880, 540};

}  // namespace vidovaro::content
