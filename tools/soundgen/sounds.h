#pragma once

#include <map>
#include <string>

#include "synth.h"

namespace vidovaro::soundgen {

/// Every sound of the game, by file name without the extension.
std::map<std::string, Track> AllSounds();

}  // namespace vidovaro::soundgen
