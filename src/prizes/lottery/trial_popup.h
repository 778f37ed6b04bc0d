#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

/// Introduces the lottery, and leads to it.
class TavrosiLottTrialPopUp : public TavrosiUIPage {
public:
    static bool IsShown();
    static void SetShown();
    /// Does nothing while the prize economy is off.
    static void ShowPopUp();

    // These two share one turn a run, once the prize economy is on, and say whether they opened the popup.

    /// From the third run on, brings back a popup that was shown before.
    static bool CheckWhenGameStart();
    /// From the second run on, shows a popup that never was.
    static bool Check();

    void OnButtonClicked(Button& button) override;

private:
    static bool ShowOncePerRunIf(bool isDue);

    static inline bool m_checked = false;
};

/// Shows a node only once the trial popup was shown, and while the prize economy is on.
class TavrosiLottOnOff : public Component {
public:
    Handle<Node> m_holder;

private:
    void OnFrame() override;
};

}  // namespace vidovaro
