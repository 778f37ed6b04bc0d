#pragma once

#include "engine/core/math.h"

/// The part of the window that shows the game: all of it for shapes from 9:21 to 3:4, else the largest
/// centred area of the nearer of the two. Screen points are pixels from its bottom-left corner.
namespace vidovaro::Screen {

/// The canvas is never smaller than this on either axis.
inline constexpr Vec2 kReferenceSize{1080, 1920};

int Width();
int Height();
Vec2 Size();
Vec2 WindowSize();
/// The screen's place in the window, in whole pixels from the window's bottom-left corner.
Rect Viewport();

float PixelsPerUnit();
/// The screen's size in canvas units.
Vec2 CanvasSize();

Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);
/// Window points are pixels from the window's top-left corner, as the pointer reports them.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace vidovaro::Screen
