/*
 * Supplies what the selling pages share: redrawing the level rows, the star bar and the village
 * map from the player's record, launching a star, and waiting for it to land. The map and the
 * overlay are optional.
 */
#include "game/upgrade/upgrade_page_base.h"

#include "engine/core/screen.h"
#include "game/hud/ui_overlay.h"
#include "game/upgrade/upgrade_widgets.h"
#include "game/village/building_resources.h"
#include "game/village/map_bg_handler.h"

namespace vidovaro {

void UpgradePageBase::UpdateStatus(bool reset) {
    for (UIUpgradeLevelNode* level : m_levelNodes) level->UpdateStatus(*m_rsManager);
    m_upgradeSlideBar->UpdateStep(BuildingHandler::Me().StepIndex);

    MapBGHandler* map = FindVillageMap();
    if (!map) return;
    if (reset) {
        map->UpdateImage();
    } else {
        map->Upgrade();
    }
}

bool UpgradePageBase::LaunchStar() {
    Node* star = m_upgradeSlideBar->GetNextStar();
    if (!star) return false;
    // The bar's own count stays unchanged until the next UpdateStep, so a second launch before
    // that would pick this star again.
    star->SetActive(true);
    if (UIOverlay::I) UIOverlay::I->AddStar(Screen::FromWorld(star->WorldPosition()));
    return true;
}

Routine UpgradePageBase::Cheer() {
    if (MapBGHandler* map = FindVillageMap()) map->CharacterFun();
    co_await Seconds(0.1f);
    while (IsStarFlying()) co_await NextFrame();
}

}  // namespace vidovaro
