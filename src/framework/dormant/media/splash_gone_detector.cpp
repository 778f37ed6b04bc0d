/*
 * Waits frame by frame until the red of one pixel at mid-width is full, then calls the callback if
 * set.
 */
#include "framework/dormant/media/splash_gone_detector.h"

#include "engine/core/screen.h"
#include "engine/graphics/overlay.h"

namespace vidovaro {

Routine SplashGoneDetector::Watch() {
    do {
        co_await EndOfFrame();
    } while (Overlay::ReadScreenPixel({Screen::Size().x / 2, 0}).r < 1);
    if (onSplashScreenHidden) onSplashScreenHidden();
}

}  // namespace vidovaro
