#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class Image;
class Text;

/// A panel for trying out the kinds of haptic feedback.
class Example : public Component {
public:
    /// The label and the face of the toggle button.
    Handle<Text> m_label;
    Handle<Image> m_image;
    Color m_onColor;
    Color m_offColor;

    static std::vector<std::string_view> Kinds();
    /// Plays the kind of that lower-case name, if there is one.
    static void Trigger(std::string_view kind);
    void Toggle();

private:
    void OnStart() override { ShowSwitch(); }
    void ShowSwitch();
};

}  // namespace vidovaro
