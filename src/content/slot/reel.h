#pragma once

#include "content/kit/place.h"

namespace vidovaro {

class SlotSpinItem;
class SpinSlotEntity;

namespace content {

/// A place on a reel, with a picture of every symbol.
SlotSpinItem& ReelPlace(Parent strip);
/// A reel with one place for each symbol, clipped to `place`.
SpinSlotEntity& Reel(Parent parent, const Place& place);

}  // namespace content

}  // namespace vidovaro
