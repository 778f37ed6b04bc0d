#pragma once

#include "engine/scene/component.h"
#include "game/village/building_handler.h"

namespace vidovaro {

class ChestFlying;
class MapBGHandler;
class MoneyEffectHelper;
class UIHud;
class UIOverlay;
class UISlotMachine;

/// The manager of the village scene: opens the first pages, pays coins, and leads from a spin's result to
/// an opponent's village and back.
class VidovaroGameManager : public Component {
public:
    static inline Handle<VidovaroGameManager> I;

    Handle<MoneyEffectHelper> m_moneyEffect;
    Handle<MapBGHandler> m_mapBGHandler;
    Handle<ChestFlying> m_flyingChest;
    /// Pages that are not set are found through the page manager when the scene starts.
    Handle<UISlotMachine> m_slotMachineUI;
    Handle<UIOverlay> m_overlayUI;

    UIHud* GetHud() const { return m_hudUI; }

    /// Adds to the player's coins, with a burst of them.
    void AddMoney(int moneys);

    /// Announces the attack and then opens its page; -1 picks an opponent at random.
    void GotoAttack(int userIndex);
    void GotoRaid();
    /// From the announcement of an attack or raid until its page opens.
    bool IsSettingOut() const { return IsRoutineRunning(m_journey); }
    /// Closes the page and brings the player's village back.
    void ExitAttackMode();
    void ExitRaidMode();

    /// Where the camera's ray through a screen point meets the plane at depth `z`.
    static Vec3 GetWorldPos(Vec2 screenPoint, float z);
    static Vec3 GetScreenPos(Vec3 worldPoint);

protected:
    void OnCreate() override { I = this; }
    void OnStart() override;

private:
    template <class Page>
    Routine Visit(int userIndex, const char* announcementKey);
    template <class Page>
    void ComeHome();

    Handle<UIHud> m_hudUI;
    TaskId m_journey{};
};

/// Whether there is a village scene and an attack or raid is being announced in it.
inline bool IsVisitAnnounced() {
    return VidovaroGameManager::I && VidovaroGameManager::I->IsSettingOut();
}

}  // namespace vidovaro
