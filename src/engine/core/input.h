#pragma once

#include "engine/core/math.h"

/// The pointer (mouse or the first finger) and the back key, as of this frame.
namespace vidovaro::Input {

/// A screen point.
Vec2 PointerPosition();
bool PointerHeld();
/// The pointer went down in this frame.
bool PointerPressed();
bool PointerReleased();
bool BackPressed();

}  // namespace vidovaro::Input
