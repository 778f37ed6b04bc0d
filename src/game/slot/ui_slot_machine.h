#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class SlotMachine;
class SpinButtonHandler;

/// The page that holds the slot machine. It fades out as a page that pauses the machine fades in.
class UISlotMachine : public TavrosiUIPage {
public:
    Handle<SlotMachine> m_slotMachine;
    Handle<SpinButtonHandler> m_spinButtonHandler;

    void OnButtonClicked(Button& button) override;
    /// Also the spin button while the tutorial shows, which the machine does not spin for.
    bool RefusesPress(const Button& button) const override;

protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace vidovaro
