/*
 * Keeps nodes in line with IsPPEnabled by polling it each frame and touching them only when the
 * answer has changed.
 */
#include "prizes/counters/pp_switch.h"

#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

using TavrosiPPCardHandler::IsPPEnabled;

void PPHandler::OnCreate() {
    if (m_holder) m_holder->SetActive(false);
}

void PPHandler::OnFrame() {
    if (m_holder && m_holder->IsActive() != IsPPEnabled()) m_holder->SetActive(IsPPEnabled());
}

void PPSwitch::SetCoin() {
    // Stops OnFrame from switching back while the economy is on.
    m_shouldUpdate = false;
    Show(false);
}

void PPSwitch::ResetMe() {
    m_shouldUpdate = true;
    Show(IsPPEnabled());
}

void PPSwitch::OnCreate() {
    // Shown without comparing: m_isPP starts as false, so with the economy off OnFrame would see
    // no change and leave both nodes as they were.
    Show(IsPPEnabled());
}

void PPSwitch::OnFrame() {
    if (m_shouldUpdate && m_isPP != IsPPEnabled()) Show(IsPPEnabled());
}

void PPSwitch::Show(bool isPP) {
    m_isPP = isPP;
    if (m_ppHodler) m_ppHodler->SetActive(isPP);
    if (m_noPPHodler) m_noPPHodler->SetActive(!isPP);
}

}  // namespace vidovaro
