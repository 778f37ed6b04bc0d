/*
 * Shows the building in progress as level rows and a bar of stars. The rows ask the player's
 * record afresh at each update, while the bar remembers how many stars the last UpdateStep lit and
 * finds the last and the next star from that count.
 */
#include "game/upgrade/upgrade_widgets.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "game/village/building_resources.h"

namespace vidovaro {

using BuildingHandler::Me;

void UIUpgradeLevelNode::UpdateStatus(const BuildingResourcesManager& resources) {
    const BuildingResources::Data& level = resources.GetResources(Me()).GetData(m_index);
    const bool locked = IsLevelLocked();
    m_levelNumberText->SetText(std::to_string(m_index + 1));
    m_descText->SetText(level.GetDesc());
    m_barImage->overrideSprite = locked ? Sprite() : m_barDoneSprite;
    m_iconImage->sprite = level.m_map;
    m_iconImage->color = locked ? kBlack : kWhite;
    m_lockedIcon->SetActive(locked);
    m_tickIcon->SetActive(IsLevelFinished());
}

bool UIUpgradeLevelNode::IsLevelLocked() const {
    return Me().IsLevelLocked(m_index);
}

bool UIUpgradeLevelNode::IsLevelFinished() const {
    return Me().IsLevelFinished(m_index);
}

Node* UpgradeSlideBarHandler::UpdateStep(int stepLevel) {
    m_currLevelText->SetText(std::to_string(Me().Level));
    m_nextLevelText->SetText(std::to_string(Me().Level + 1));
    m_litStars = stepLevel;
    // With a `stepLevel` of 2, stars 0 and 1 light up; the last is then index 1 and the next index
    // 2.
    for (int i = 0; i < std::ssize(m_starSteps); ++i) StarAt(i)->SetActive(i < stepLevel);
    return GetLastStar();
}

// The range check gives null at both ends: index -1 when none is lit, and the size when all are.
Node* UpgradeSlideBarHandler::StarAt(int index) const {
    return index >= 0 && index < std::ssize(m_starSteps) ? m_starSteps[static_cast<std::size_t>(index)].Get()
                                                         : nullptr;
}

}  // namespace vidovaro
