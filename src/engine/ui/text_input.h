#pragma once

#include <functional>
#include <string>

#include "engine/ui/event_system.h"

namespace vidovaro {

class Text;

/// A single line of typed text, shown literally. It has the keyboard from when it is enabled or pressed
/// until something else is pressed.
class TextInput : public Component, public PointerHandler, public KeyboardHandler {
public:
    Handle<Text> m_label;
    /// Shown while the value is empty; optional.
    Handle<Node> m_placeholder;
    /// In characters.
    int m_maxLength = 64;
    /// The enter key.
    std::function<void()> onSubmit;

    const std::string& Value() const { return m_value; }
    void SetValue(std::string_view value);
    bool HasFocus() const;

    void OnText(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Refresh();

    std::string m_value;
    bool m_caretShown = false;
};

}  // namespace vidovaro
