#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

class BuildingResourcesManager;
class Image;
class Text;

/// One level of the player's building in progress: reached, finished or still locked.
class UIUpgradeLevelNode : public Component {
public:
    /// The level, from 0.
    int m_index = -1;
    /// Replaces the bar's sprite once the level is reached.
    Sprite m_barDoneSprite;
    Handle<Image> m_barImage;
    Handle<Image> m_iconImage;
    Handle<Node> m_lockedIcon;
    Handle<Node> m_tickIcon;
    Handle<Text> m_levelNumberText;
    Handle<Text> m_descText;

    void UpdateStatus(const BuildingResourcesManager& resources);
    bool IsLevelLocked() const;
    bool IsLevelFinished() const;
};

/// The steps of the current level, a star each.
class UpgradeSlideBarHandler : public Component {
public:
    Handle<Text> m_currLevelText;
    Handle<Text> m_nextLevelText;
    std::vector<Handle<Node>> m_starSteps;

    /// Lights that many stars and returns the last of them.
    Node* UpdateStep(int stepLevel);
    /// Null when no star is lit.
    Node* GetLastStar() const { return StarAt(m_litStars - 1); }
    /// Null when all are lit.
    Node* GetNextStar() const { return StarAt(m_litStars); }

private:
    Node* StarAt(int index) const;

    int m_litStars = 0;
};

}  // namespace vidovaro
