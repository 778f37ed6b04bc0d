/*
 * Connects buttons to Example: the button for a kind calls the static Trigger, while the toggle
 * works through a component on the panel.
 */
#include "content/dormant/haptics_panel.h"

#include "content/kit/kit.h"
#include "engine/core/format.h"
#include "framework/dormant/haptics_example.h"

namespace vidovaro::content {

Node& AddHapticsPanel(Node& parent) {
    Node& panel = Panel(parent, "HapticsPanel", At(0, 0, 1000, 780));
    Node& kinds = Grid(panel, "Kinds", {.size = {280, 120}, .columns = 3}, Top(0, 290, 880, 400));
    for (const std::string_view kind : Example::Kinds()) {
        const auto button =
            TextButton(kinds, std::string(kind), Verbatim(ToUpper(kind)), Hue::Blue, At(0, 0, 280, 120));
        // The view is copied but its characters are not, so Kinds() has to return text that
        // outlives the button.
        button.button.onClick = [kind] { Example::Trigger(kind); };
    }

    const auto toggle = TextButton(panel, "ToggleButton", {}, Hue::Green, Bottom(0, 160, 460, 140));
    auto& example = panel.Add<Example>();
    example.m_label = toggle.label;
    example.m_image = toggle.face;
    example.m_offColor = palette::kLilac;
    // The reference holds because the component and the button belong to the same panel.
    toggle.button.onClick = [&example] { example.Toggle(); };
    return panel;
}

}  // namespace vidovaro::content
