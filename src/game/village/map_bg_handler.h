#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vidovaro {

class BombAttackHandler;
class BuildingGraphic;
class Canvas;

/// Owns the player's and the opponent's village views, switches between them, and times the opponents'
/// attacks on the player.
class MapBGHandler : public Component {
public:
    static constexpr std::string_view ATTACK_TIME = "ATTACK_TIME_11";

    Handle<Canvas> m_canvas;
    Handle<BombAttackHandler> m_bombAttackHandler;
    Handle<BuildingGraphic> m_meGraphic;
    Handle<BuildingGraphic> m_oppGraphic;

    /// The other view slides out or, with `reset`, vanishes.
    void SwitchToMeBuilding(bool reset);
    /// -1 picks an opponent at random.
    void SwitchToOppBuilding(int userIndex, bool reset);
    BuildingGraphic& GetCurrBuilding() const { return *m_currBuilding; }
    /// The opponent's view; if the player's is in front, a random opponent's replaces it first.
    BuildingGraphic& VisitedOpponent();

    // These act on the player's view.
    void UpdateImage();
    void CharacterFun();
    void Upgrade();
    void UpdatePlayerName();

    /// Draws and stores when this run's first attack is due, in game time.
    static double GetAttackTime();
    /// Stores the seconds left until `time`.
    static void SetAttackTime(double time);

protected:
    void OnCreate() override;
    void OnStart() override { UpdateImage(); }
    void OnFrame() override;
    void OnDestroy() override { SetAttackTime(m_attackTime); }

private:
    void BringToFront(BuildingGraphic& view, BuildingGraphic& other, bool reset);
    bool IsAttackDue() const;
    void AttackPlayer();

    /// This is the device's first run, and the player has not been attacked yet.
    static inline bool m_isFistTime = false;

    Handle<BuildingGraphic> m_currBuilding;
    double m_attackTime = 0;
};

/// The village scene's handler; null outside that scene.
MapBGHandler* FindVillageMap();

}  // namespace vidovaro
