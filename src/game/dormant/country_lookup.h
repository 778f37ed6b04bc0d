#pragma once

#include "engine/scene/routine.h"

namespace vidovaro {

/// Asks the geo-IP service of the setting "geoIpHost" for the player's country and stores its code. Without
/// that setting, or without a readable answer, the stored code stays.
Routine LookUpCountry();

}  // namespace vidovaro
