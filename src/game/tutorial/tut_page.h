#pragma once

#include "engine/scene/component.h"
#include "game/tutorial/tut_handler.h"

namespace vidovaro {

/// The root of the tutorial overlay. The first one created lasts across scenes; any other destroys itself.
class TavrosiTUTPage : public Component {
public:
    static inline Handle<TavrosiTUTPage> I;

    Handle<TUTHandler> m_handler;

    bool IsShowing() const { return m_handler->IsShowing(); }
    bool IsNormalShowing() const { return IsShowing() && !m_handler->IsDragTUT(); }
    bool IsDragShowing() const { return IsShowing() && m_handler->IsDragTUT(); }

protected:
    void OnCreate() override;
};

/// False also when there is no tutorial overlay.
inline bool IsTutorialShowing() {
    return TavrosiTUTPage::I && TavrosiTUTPage::I->IsShowing();
}

inline void HideTutorial() {
    if (IsTutorialShowing()) TavrosiTUTPage::I->m_handler->Hide();
}

/// Puts a press through the tutorial's click gate. Without an overlay, every press passes.
inline bool PassesTutorialGate(const Button& button) {
    return !TavrosiTUTPage::I || TavrosiTUTPage::I->m_handler->OnButtonClicked(button);
}

/// The gate's answer for a press, without the press.
inline bool CanPassTutorialGate(const Button& button) {
    return !TavrosiTUTPage::I || TavrosiTUTPage::I->m_handler->CanClickButton(button);
}

}  // namespace vidovaro
