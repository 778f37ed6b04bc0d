#pragma once

#include <set>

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
    bool RefusesPress(const Button& button) const override;

protected:
    void OnFrame() override;

private:
    /// Those of the pages that its buttons open whose first showing has been prepared.
    std::set<const TavrosiUIPage*> m_preparedPages;
};

}  // namespace vidovaro
