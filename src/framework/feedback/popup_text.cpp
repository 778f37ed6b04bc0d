/*
 * Shows short messages that move in, stay and move out, along with a waiting icon. Toast does the
 * timing and copies the mover's factor into the alpha. UIPopUp adds one shared instance, built
 * from a prefab on first use, and can tie a message to a page. SetPrefab has to come before the
 * first call of I, which throws without a layout. Show and ShowFor pick the panel's parent before
 * they hand the message to Toast.
 */
#include "framework/feedback/popup_text.h"

#include <stdexcept>

#include "engine/graphics/canvas_group.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/pages/ui_page.h"

namespace vidovaro {
namespace {

constexpr float kStaySeconds = 2;

Prefab& PopUpCanvas() {
    // A local static is built on first use, so SetPrefab does not depend on the order in which
    // globals are initialised.
    static Prefab prefab;
    return prefab;
}

/// Whether the page shows a "Header".
bool ShowsHeader(const TavrosiUIPage& page) {
    std::vector<const Node*> nodes{&page.Owner()};
    while (!nodes.empty()) {
        const Node* node = nodes.back();
        nodes.pop_back();
        // An inactive node is dropped before its children are pushed, so nothing beneath it is
        // searched.
        if (!node->IsActiveInScene()) continue;
        if (node->Name() == "Header") return true;
        for (const Node* child : node->Children()) nodes.push_back(child);
    }
    return false;
}

}  // namespace

void Toast::Show(const std::string& text, float delayTimer) {
    Owner().SetActive(true);
    m_movHelper->SetIn();
    m_text->SetText(text);
    // Setting the alpha here keeps the new text from appearing with the last message's alpha until
    // the next OnFrame.
    m_canvasGroup->alpha = m_movHelper->GetFactor();
    // The delay is a negative start that lengthens the stay: with a delay of 3 the timer runs from
    // -3 to 2, which is 5 seconds at speed factor 1.
    m_timer = -delayTimer;
    m_speedFactor = 1;
}

bool Toast::IsShowing() const {
    return m_movHelper->Owner().IsActive() && !m_movHelper->IsMovingOut();
}

void Toast::Hide() {
    // This hides the message at once, without the move out that OnFrame starts when the time is
    // up.
    m_movHelper->Owner().SetActive(false);
}

void Toast::OnFrame() {
    if (!m_movHelper->Owner().IsActive()) return;
    m_canvasGroup->alpha = m_movHelper->GetFactor();
    m_timer += Time::Delta() * m_speedFactor;
    if (m_timer >= kStaySeconds) m_movHelper->SetOut();
}

void UIPopUp::SetPrefab(Prefab popUpCanvas) {
    PopUpCanvas() = std::move(popUpCanvas);
}

UIPopUp& UIPopUp::I() {
    if (_i) return *_i;
    if (!PopUpCanvas()) throw std::logic_error("UIPopUp was given no PopUpCanvas layout");
    _i = Instantiate(PopUpCanvas(), Scenes::Persistent()).GetInChildren<UIPopUp>();
    _i->HidePopUp();
    _i->HideWaitingIcon();
    return *_i;
}

void UIPopUp::Show(const std::string& text, float delayTimer) {
    m_page = nullptr;
    m_hasPage = false;
    // An earlier ShowFor may have left the panel over the header, so it goes back to its own place
    // first.
    PlaceOver(false);
    Toast::Show(text, delayTimer);
}

void UIPopUp::ShowFor(const TavrosiUIPage& page, const std::string& text, float delayTimer) {
    m_page = &page;
    m_hasPage = true;
    PlaceOver(ShowsHeader(page));
    Toast::Show(text, delayTimer);
}

void UIPopUp::OnFrame() {
    // m_hasPage is kept apart from m_page so that a message whose page is gone can be told from
    // one shown without a page; only the first is hidden.
    if (m_hasPage && (!m_page || !m_page->IsEnabled())) {
        m_hasPage = false;
        Hide();
    }
    Toast::OnFrame();
}

void UIPopUp::PlaceOver(bool header) {
    Node& panel = m_movHelper->Owner();
    // The parent is stored once, before the first move, because afterwards the panel may be under
    // the header and its own place could not be found again.
    if (!m_ownPlace) m_ownPlace = panel.Parent();
    if (!m_overHeader || !m_ownPlace) return;
    Node& place = header ? *m_overHeader : *m_ownPlace;
    if (panel.Parent() != &place) panel.SetParent(place);
}

void UIPopUp::ShowWaitingIcon() {
    // A delayed hide still pending would otherwise switch off the icon just shown.
    CancelTimer(m_hideIconTimer);
    m_waitingIcon->SetActive(true);
}

void UIPopUp::HideWaitingIcon(float delay) {
    // Cancelling first leaves at most one pending hide, so the latest delay decides.
    CancelTimer(m_hideIconTimer);
    if (delay > 0) {
        m_hideIconTimer = After(delay, [this] { m_waitingIcon->SetActive(false); });
    } else {
        m_waitingIcon->SetActive(false);
    }
}

}  // namespace vidovaro
