/*
 * Slides a bar with a text in and out, and remembers the page that Confirm disables.
 */
#include "game/hud/bottom_bar_handler.h"

#include "engine/text/text.h"
#include "framework/animation/mov_on_enable.h"

namespace vidovaro {

void BottomBarHandler::ShowBar(const std::string& text, TavrosiUIPage* page) {
    // A bar that stands or is sliding in is not sent in again; it just takes the new text and
    // page.
    if (!m_movHelper->Owner().IsActive() || m_movHelper->IsMovingOut()) m_movHelper->SetIn();
    m_descText->Owner().Reactivate();
    m_descText->SetText(text);
    m_currPage = page;
}

void BottomBarHandler::Confirm() {
    if (m_currPage) m_currPage->Enable(false);
    SlideOut();
}

void BottomBarHandler::SlideOut() {
    // With the page forgotten, a later Confirm disables nothing.
    m_currPage = nullptr;
    m_movHelper->SetOut();
}

void BottomBarHandler::Hide() {
    m_movHelper->Owner().SetActive(false);
}

}  // namespace vidovaro
