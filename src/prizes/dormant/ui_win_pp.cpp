/*
 * Closes the page on a press: at 0.4 seconds it is ignored, at 0.6 it works.
 */
#include "prizes/dormant/ui_win_pp.h"

#include "engine/core/input.h"

namespace vidovaro {

void UIWinPP::OnFrame() {
    constexpr float kMinSeconds = 0.5f;
    TavrosiUIPage::OnFrame();
    if (IsEnabled() && m_timer > kMinSeconds && Input::PointerPressed()) Enable(false);
}

}  // namespace vidovaro
