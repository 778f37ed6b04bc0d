#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// A text that pops in, rises, and has faded after a second.
class ZupTextPopup : public Component {
public:
    /// The label of the first child when unset.
    Handle<Text> m_text;

    /// `pos` is in the world; the text rises 2.5 times `speed` units a second.
    void ShowText(Vec2 pos, const std::string& text, Color c, float speed, float delay);
    void ShowText(const std::string& text, Color c, float speed, float delay);
    /// Activates the node after `delay`. Start it on a component of another node.
    Routine OnShow(float delay);

private:
    void OnFrame() override;
    Text& Label();

    Color m_color;
    float m_stateTimer = 0;
    float m_speed = 1;
    float m_delayTimer = -1;
};

/// A fixed pool of floating texts.
class ZupTextPopupHandler : public Component {
public:
    static inline Handle<ZupTextPopupHandler> I;

    /// At least one.
    std::vector<Handle<ZupTextPopup>> m_texts;

    /// The first idle popup, or the first of all when none is idle.
    ZupTextPopup& GetText();
    ZupTextPopup& ShowText(Vec2 pos, const std::string& text, Color c, float speed);

private:
    void OnCreate() override { I = this; }
    void OnStart() override;
};

}  // namespace vidovaro
