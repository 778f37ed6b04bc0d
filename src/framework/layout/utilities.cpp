/*
 * Small independent components that hide a node, show a frame rate, test the pressed node and swap
 * fonts.
 */
#include "framework/layout/utilities.h"

#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace vidovaro {

void ZupPlatform::OnCreate() {
    if (m_osType == OS::iOS) Owner().SetActive(false);
}

void ZupFPS::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time, so a single slow frame hardly disturbs
    // the label.
    deltaTime = Lerp(deltaTime, Time::Delta(), kSmoothing);
    if (fpsText && deltaTime > 0) fpsText->SetText(std::to_string(Saturate(std::ceil(1 / deltaTime))));
}

bool ZupEventSysHandler::IsClickedOnObjectName(std::string_view name) {
    return GetClickedObj() && GetClickedObj()->Name() == name;
}

void ZupChangeFont::ChangeFont() const {
    for (Text* text : Scenes::Root().GetAllInChildren<Text>()) text->font = m_newFont;
}

}  // namespace vidovaro
