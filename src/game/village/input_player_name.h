#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Text;
class TextInput;

/// The panel in which the player renames the village. It shows while its node is active.
class InputPlayerName : public Component {
public:
    Handle<TextInput> m_nameTextInput;
    Handle<Text> m_hintText;

    /// Takes the typed name, unless it is empty, and hides the panel.
    void OnEndEdit();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vidovaro
