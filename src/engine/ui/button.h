#pragma once

#include <functional>

#include "engine/ui/event_system.h"

namespace vidovaro {

enum class ButtonState { Normal, Pressed, Disabled };

/// Answers presses on the raycast targets on and beneath its node. It has no look of its own.
class Button : public Component, public PointerHandler {
public:
    std::function<void()> onClick;
    std::function<void()> onPress;
    /// Follows every onPress, also when the button stops running while it is held.
    std::function<void()> onRelease;
    /// Shows the state; called whenever it changes.
    std::function<void(ButtonState)> onStateChanged;

    void SetInteractable(bool interactable);
    /// The button's own switch.
    bool Interactable() const { return m_interactable; }
    /// It is running, interactable, and no canvas group above it forbids interaction.
    bool AcceptsInput() const;
    /// Disabled reflects only the button's own switch: a group that locks a page leaves its look alone.
    ButtonState State() const { return m_state; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Release();
    void RefreshState();

    bool m_interactable = true;
    bool m_held = false;
    ButtonState m_state = ButtonState::Normal;
};

}  // namespace vidovaro
