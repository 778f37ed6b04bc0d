#pragma once

#include "game/upgrade/upgrade_page_base.h"

namespace vidovaro {

/// An earlier upgrade page whose steps are free. It raises levels but never moves on to the next building.
class UIAttack_ : public UpgradePageBase {
public:
    static constexpr std::string_view UPGRATE_PRICE_FORMAT = "<size=70%>UPGRADE\n</size>{0}";

    void UpdateStatus(bool reset) override;
    void OnButtonClicked(Button& button) override;

private:
    Routine Celebrate();
};

}  // namespace vidovaro
