#pragma once

#include "prizes/popups/ui_pp_add.h"

namespace vidovaro {

/// The cash popup's twin for diamonds and gold, which popups pay only outside cash mode.
class UIPPAddToken : public UIPPAdd {
public:
    static inline Handle<UIPPAddToken> I2;

    /// Enabling the page with nothing in it asks the reward rules for diamonds.
    void Enable(bool enable) override;

protected:
    void OnCreate() override;
};

}  // namespace vidovaro
