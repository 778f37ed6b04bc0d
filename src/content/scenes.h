#pragma once

namespace vidovaro::content {

/// Registers the game's scenes with the running engine and starts loading the first.
void Install();

}  // namespace vidovaro::content
