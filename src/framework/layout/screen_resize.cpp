/*
 * OnResize records the size it handles, which keeps later overlay passes quiet until the size
 * changes.
 */
#include "framework/layout/screen_resize.h"

#include "engine/core/screen.h"

namespace vidovaro {

void OnScreenResize::OnResize() {
    m_lastScreenSize = Screen::Size();
}

void OnScreenResize::OnOverlay() {
    if (Screen::Size() != m_lastScreenSize) OnResize();
}

}  // namespace vidovaro
