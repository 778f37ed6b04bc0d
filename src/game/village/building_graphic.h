#pragma once

#include "game/village/village_picture.h"

namespace vidovaro {

class BuildingMovHelper;
class CombineEffect;
class TerritoryNameBar;

/// The view of one village behind the slot machine, with its name bar and what bombs and raids do to it.
class BuildingGraphic : public VillagePicture {
public:
    Handle<BuildingMovHelper> m_movHelper;
    Handle<CombineEffect> m_upgradeEffect;
    Handle<CombineEffect> m_brokenEffect;
    Handle<CombineEffect> m_loseEffect;
    Handle<CombineEffect> m_shieldEffect;
    Handle<TerritoryNameBar> m_nameBar;

    void UpdateImage() override;
    /// Celebrates a building step, and shows the record a moment later.
    void Upgrade();
    void ScaleEffect() { StartRoutine(Pulse()); }
    void ShakeEffect() { ScaleEffect(); }

    /// A bomb lands. On the player's village it is an opponent's; on any other, the player's.
    void BombAttack(bool isDouble);
    /// An opponent who is after that many coins raids the player's village.
    void OppRaid(int coins);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void TakeHit(int loot);
    void BlockHit();
    Routine Pulse();
    Routine RefreshAndPulse();

    Vec2 m_orgScale{1};
};

}  // namespace vidovaro
