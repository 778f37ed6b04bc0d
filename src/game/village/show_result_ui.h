#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class Text;

/// The overlay's banner for the result of a spin.
class ShowResultUI : public Component {
public:
    /// The banner, on a node beneath this one.
    Handle<CanvasGroup> m_barCanvasGroup;
    Handle<Text> m_resultText;
    Handle<Node> m_iconBar;
    Handle<Node> m_raidHolder;
    Handle<Node> m_attackHolder;

    /// The texts that announce an attack and a raid get their icons and stay longer.
    void ShowResultText(const std::string& text);
    /// Also while the faded banner waits for an interstitial.
    bool IsShowing() const;
    void ResetMe();

protected:
    void OnDisable() override { ResetMe(); }

private:
    Routine Present();

    TaskId m_presentation{};
};

}  // namespace vidovaro
