#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class BuildingResourcesManager;
class Text;
class UIUpgradeLevelNode;
class UpgradeSlideBarHandler;

/// What the pages that sell building steps share: the five level rows and the step bar.
class UpgradePageBase : public TavrosiUIPage {
public:
    Handle<BuildingResourcesManager> m_rsManager;
    Handle<UpgradeSlideBarHandler> m_upgradeSlideBar;
    std::vector<Handle<UIUpgradeLevelNode>> m_levelNodes;
    Handle<Text> m_upgradePriceText;

    /// Shows the player's record. Without `reset` the village also celebrates a step.
    virtual void UpdateStatus(bool reset);

protected:
    void OnEnable() override { UpdateStatus(true); }

    /// Lights the next step's star and sends it to the overlay; false when all are lit.
    bool LaunchStar();
    /// The workers cheer, and any flying star lands.
    static Routine Cheer();
};

}  // namespace vidovaro
