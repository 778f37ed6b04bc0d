#pragma once

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"

/// The pieces that the overlay, the top bar and the slot machine share.
namespace vidovaro::content {

/// How far down the two rows of the top bar are.
inline constexpr float kFirstRow = 68;
inline constexpr float kSecondRow = 172;
/// The player's coins, in the first row.
Place CoinCounterPlace();

enum class Side { Left, Right };

/// An icon on a round plate, with a caption.
LabelledButtonParts MenuButton(Parent parent, std::string name, std::string_view icon, const Words& caption,
                               const Place& place);
/// A column down the side of the village, which arranges up to five active SideButtons.
Node& SideColumn(Parent page, Side side);
LabelledButtonParts SideButton(Parent column, std::string name, std::string_view icon, const Words& caption);
/// A gold-rimmed counter with an icon over its left end.
CounterParts FramedCounter(Parent parent, std::string name, std::string_view icon, const Place& place);
/// `part` shows only in cash-out mode.
void OnlyInCashOutMode(Parent part);

}  // namespace vidovaro::content
