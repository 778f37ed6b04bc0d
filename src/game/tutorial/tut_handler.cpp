/*
 * Shows a pointing hand and a text bar, and decides which button presses pass meanwhile. The Show
 * methods place the hand, pick its animation and restart the bar's timer; OnFrame then keeps the
 * hand on its button and lets a tap put the bar away. `m_showButton` links the two halves: the
 * hand follows it, and the gate prefers it while it can be reached.
 */
#include "game/tutorial/tut_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/ui_page.h"

namespace vidovaro {

namespace {

constexpr float kHandScale = 0.5f;
/// A tap does not dismiss the bar sooner.
constexpr float kReadingSeconds = 1;

}  // namespace

void TUTHandler::LoadText() {
    // The country current at the first call picks the table; later calls return at once, so the
    // country must be settled before.
    static bool isLoaded = false;
    if (std::exchange(isLoaded, true)) return;
    const auto country = theTavrosiLocalizer::NameOf(theTavrosiLocalizer::GetCurrCountryCode());
    theTavrosiLocalizer::I().Add(Format("TUTText/{0}/Menu", country));
}

void TUTHandler::OnCreate() {
    m_handRect->SetActive(false);
    m_barTUT->Owner().SetActive(false);
}

void TUTHandler::OnFrame() {
    if (m_isDragTUT) return;
    FollowButton();
    if (!IsBarActive()) return;
    // A bar moving out can still be active. Without the IsMovingOut test, a further tap would run
    // Hide again and clear a button set in the meantime.
    if (m_timer >= kReadingSeconds && !m_barTUT->IsMovingOut() && Input::PointerPressed()) Hide();
    m_timer += Time::Delta();
}

bool TUTHandler::IsShowing() const {
    return IsBarActive() || m_handRect->IsActive();
}

bool TUTHandler::OnButtonClicked(const Button& button) {
    if (!CanClickButton(button)) return false;
    if (m_showButton) m_handRect->SetActive(false);
    m_showButton = nullptr;
    return true;
}

// With the bar gone and the hand on a reachable button A, A passes and B is refused. Once A's page
// stops taking touches, both pass.
bool TUTHandler::CanClickButton(const Button& button) const {
    return !IsBarActive() && (m_showButton == &button.Owner() || !IsPointedAtButtonInReach());
}

bool TUTHandler::IsPointedAtButtonInReach() const {
    if (!m_showButton || !m_showButton->IsActiveInScene()) return false;
    const auto* page = m_showButton->GetInParents<TavrosiUIPage>();
    return !page || page->TakesTouches();
}

void TUTHandler::ShowClickButton(Node& button, Vec2 offset, Vec2 flip) {
    m_showButton = button;
    m_offset = offset;
    // Placed before ShowHand activates it, so the hand does not appear at its previous spot first.
    FollowButton();
    ShowHand(flip, 0, false);
}

void TUTHandler::ShowBar(const std::string& text) {
    // A bar that is already in stays put and just gets new text and a fresh second; one on its way
    // out is brought back.
    if (!IsBarActive() || m_barTUT->IsMovingOut()) m_barTUT->SetIn();
    m_text->SetText(text);
    m_timer = 0;
}

void TUTHandler::ShowClickButtonWithText(Node& button, const std::string& text, Vec2 offset, Vec2 flip) {
    ShowClickButton(button, offset, flip);
    ShowBar(text);
}

void TUTHandler::ShowBarAndClick(const std::string& text, Vec2 offset, Vec2 flip, float rotation) {
    m_handRect->SetPosition(offset);
    ShowHand(flip, rotation, false);
    ShowBar(text);
}

void TUTHandler::ShowBarAndDrag(const std::string& text, Vec2 offset, Vec2 flip) {
    m_handRect->SetPosition(offset);
    ShowHand(flip, 0, true);
    ShowBar(text);
}

void TUTHandler::Hide() {
    m_handRect->SetActive(false);
    m_barTUT->SetOut();
    m_showButton = nullptr;
    m_isDragTUT = false;
}

bool TUTHandler::IsBarActive() const {
    return m_barTUT->Owner().IsActive();
}

void TUTHandler::ShowHand(Vec2 flip, float rotation, bool drag) {
    m_isDragTUT = drag;
    m_continueText->SetActive(!drag);
    // Only the sign of `flip` counts: {-3, 1} gives a scale of {-0.5, 0.5}, and 0 counts as not
    // flipped.
    const Vec2 scale{flip.x < 0 ? -kHandScale : kHandScale, flip.y < 0 ? -kHandScale : kHandScale};
    m_handRect->SetScale(scale).SetRotation(rotation).SetActive(true);
    m_animator->Play(drag ? "DRAG" : "TUT");
}

// With no button the hand keeps its place and its alpha returns to 1, undoing the 0 left by a
// button out of reach.
void TUTHandler::FollowButton() {
    if (m_showButton) m_handRect->SetWorldPosition(m_showButton->WorldPosition() + m_offset);
    // The top bar is hidden while a page is open, and the hand should not point at nothing.
    float alpha = 1;
    if (m_showButton) alpha = IsPointedAtButtonInReach() ? CanvasGroup::InheritedAlpha(*m_showButton) : 0;
    m_handRect->GetOrAdd<CanvasGroup>().alpha = alpha;
}

}  // namespace vidovaro
