#pragma once

#include "game/slot/slot_rules.h"

namespace vidovaro {

class ChipHandler;

/// Pays, or sets going, whatever the line wins, with its banner, sound and haptic.
void PayOut(const PayLine& line, bool isCashOut, ChipHandler& chips);

}  // namespace vidovaro
