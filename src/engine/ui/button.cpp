/*
 * Turns pointer messages into a held flag, and derives the state from that flag and the button's
 * own switch. Presses and clicks must pass the full input test, but letting go is not tested, so a
 * button that is locked while held still gets its release.
 */
#include "engine/ui/button.h"

#include "engine/graphics/canvas_group.h"

namespace vidovaro {
namespace {

/// By value: a listener may replace itself.
void Notify(const std::function<void()> listener) {
    if (listener) listener();
}

}  // namespace

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshState();
}

bool Button::AcceptsInput() const {
    return m_interactable && IsRunning() && CanvasGroup::AllowsInteraction(Owner());
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (!AcceptsInput()) return;
    m_held = true;
    RefreshState();
    Notify(onPress);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) Notify(onClick);
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    // The flag is cleared before the listener runs, so pointer up and disabling together give one
    // onRelease per accepted press.
    if (!std::exchange(m_held, false)) return;
    RefreshState();
    Notify(onRelease);
}

void Button::RefreshState() {
    const ButtonState enabledState = m_held ? ButtonState::Pressed : ButtonState::Normal;
    const ButtonState state = m_interactable ? enabledState : ButtonState::Disabled;
    if (std::exchange(m_state, state) != state && onStateChanged) onStateChanged(state);
}

}  // namespace vidovaro
