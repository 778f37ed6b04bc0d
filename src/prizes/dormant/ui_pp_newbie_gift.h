#pragma once

#include "prizes/popups/cash_popup.h"

namespace vidovaro {

/// A free gift of pearls for a new player.
class UIPPNewbieGift : public CashPopup {
public:
    static constexpr const char* FreeNewbiePP = "FreeNewbiePP";

    /// Opens the page if the reward rules grant the gift.
    void ShowPPUI();
    /// Enabling the page with no gift in it asks for one.
    void Enable(bool enable) override;
};

}  // namespace vidovaro
