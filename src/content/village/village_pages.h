#pragma once

#include "engine/scene/node.h"

namespace vidovaro::content {

void AddAttackPage(Node& pages);
void AddAttackRecordPage(Node& pages);
void AddRaidPage(Node& pages);
void AddUpgradePage(Node& pages);
void AddOverviewMapPage(Node& pages);

}  // namespace vidovaro::content
