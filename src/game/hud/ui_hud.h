#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class CountdownChest;

/// The top bar: the wallets and the buttons that lead to the prize pages. It hides while the slot machine
/// is paused.
class UIHud : public TavrosiUIPage {
public:
    Handle<Button> m_ppButton;
    Handle<CountdownChest> m_countDownChest;

    /// Points the tutorial hand at the Pearl wallet, once per install.
    void ShowTUT();
    bool ShouldHide() const;

    void OnButtonClicked(Button& button) override;

protected:
    void OnFrame() override;
};

}  // namespace vidovaro
