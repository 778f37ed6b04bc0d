/*
 * Declares the builders of five village pages and adds them all to one parent with a single call,
 * AddVillagePages, the attack page first and the map last.
 */
#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddAttackPage(Node& pages);
void AddAttackRecordPage(Node& pages);
void AddRaidPage(Node& pages);
void AddUpgradePage(Node& pages);
void AddOverviewMapPage(Node& pages);

inline void AddVillagePages(Node& pages) {
    AddAttackPage(pages);
    AddAttackRecordPage(pages);
    AddRaidPage(pages);
    AddUpgradePage(pages);
    AddOverviewMapPage(pages);
}

}  // namespace vidovaro::content
