/*
 * Serves the list of haptic kinds and the call by name from one table, and keeps a toggle button
 * in step with the haptics switch.
 */
#include "framework/dormant/haptics_example.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/haptics/haptics.h"

namespace vidovaro {
namespace {

// A new kind needs only a row here. The names are literals, so the views that Kinds returns stay
// valid.
constexpr std::pair<std::string_view, void (*)()> kKinds[] = {
    {"selection", Haptics::Selection}, {"success", Haptics::Success}, {"warning", Haptics::Warning},
    {"failure", Haptics::Failure},     {"light", Haptics::Light},     {"medium", Haptics::Medium},
    {"heavy", Haptics::Heavy},         {"default", Haptics::Default}, {"vibrate", Haptics::Vibrate},
};

}  // namespace

std::vector<std::string_view> Example::Kinds() {
    std::vector<std::string_view> names;
    for (const auto& kind : kKinds) names.push_back(kind.first);
    return names;
}

// The match is exact, and an unknown name does nothing.
void Example::Trigger(std::string_view kind) {
    for (const auto& [name, play] : kKinds) {
        if (name == kind) play();
    }
}

void Example::Toggle() {
    Haptics::hapticsOn = !Haptics::hapticsOn;
    ShowSwitch();
}

void Example::ShowSwitch() {
    // The label says what a press will do, while the colour shows the present state.
    m_label->SetText(Haptics::hapticsOn ? "TURN OFF" : "TURN ON");
    m_image->color = Haptics::hapticsOn ? m_onColor : m_offColor;
}

}  // namespace vidovaro
