#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class CombineEffect;

/// A word of praise for a combo. It pops in, holds, grows as it fades, and hides itself.
class ComboText : public Component {
public:
    int m_comboID = 0;
    Handle<CanvasGroup> m_canvasGroup;

    void Show();

private:
    void OnFrame() override;

    float m_stateTimer = 0;
};

/// Praises a combo with one of its texts, over an effect.
class ComboHandler : public Component {
public:
    Handle<CombineEffect> m_comboEffect;
    /// The last one serves the combos that have no text of their own.
    std::vector<Handle<ComboText>> m_texts;

    /// False when there is nothing to show.
    bool ShowCombo(int combo);
    bool IsShowing() const { return m_currText != nullptr; }

private:
    void OnCreate() override { HideTexts(); }
    void OnFrame() override;
    void HideTexts();
    ComboText& PickText(int combo) const;

    Handle<ComboText> m_currText;
};

}  // namespace vidovaro
