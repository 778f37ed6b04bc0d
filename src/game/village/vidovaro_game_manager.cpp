/*
 * Opens the first pages of the village scene and directs the round trip to an opponent's village.
 * GotoAttack and GotoRaid start the same routine, Visit, which announces the trip, waits, changes
 * the view and opens the page; the exit methods close that page and change the view back.
 * m_journey identifies the routine, so IsSettingOut holds for as long as it runs.
 */
#include "game/village/vidovaro_game_manager.h"

#include "engine/core/camera.h"
#include "framework/haptics/haptics.h"
#include "framework/localisation/localizer.h"
#include "framework/maths/helper.h"
#include "framework/pages/all_ui_handler.h"
#include "game/attack/ui_attack.h"
#include "game/hud/ui_hud.h"
#include "game/hud/ui_overlay.h"
#include "game/raid/ui_raid.h"
#include "game/slot/ui_slot_machine.h"
#include "game/village/bomb_attack_handler.h"
#include "game/village/cash_offer.h"
#include "game/village/map_bg_handler.h"
#include "game/village/money_effect_helper.h"
#include "game/village/show_result_ui.h"
#include "prizes/chests/chest_flying.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/ads/remote_cfgs.h"

namespace vidovaro {

namespace {

constexpr int kCoinsForFullBurst = 50'000;

template <class Page>
void Open(Handle<Page>& page) {
    // A page already set is kept; one that cannot be found is skipped.
    if (!page) page = FindPage<Page>();
    if (page) page->Enable(true);
}

}  // namespace

void VidovaroGameManager::OnStart() {
    if (TavrosiAllUIHandler::I) TavrosiAllUIHandler::I->HideAllMenus();
    Open(m_overlayUI);
    Open(m_slotMachineUI);
    Open(m_hudUI);
    if (m_flyingChest) m_flyingChest->Enable();
    CashOffer::RegisterPayer();

    if (MergeAdsHandler* ads = MergeAdsHandler::Instance()) {
        ads->RequestInterstitial();
        ads->RequestRewaredVideo();
    }
    PelloryGARemoteCfgs::UpdateConfigs();
}

void VidovaroGameManager::AddMoney(int moneys) {
    // Whole division: 49,999 coins give 0 and 120,000 give 2. Play clamps the value to between 0.1
    // and 1, so the burst is a tenth below 50,000 coins and full from there on.
    const int fullBursts = moneys / kCoinsForFullBurst;
    m_moneyEffect->Play(static_cast<float>(fullBursts));
    BuildingHandler::Me().AddCoins(moneys);
}

// Waits for a bomb attack to finish before changing the view, because timed bombs fall on the
// player's village, which is about to slide out.
template <class Page>
Routine VidovaroGameManager::Visit(int userIndex, const char* announcementKey) {
    Haptics::Heavy();
    if (m_overlayUI) m_overlayUI->m_showResultUI->ShowResultText(Localised(announcementKey));
    while (!m_mapBGHandler->m_bombAttackHandler->IsFinished()) co_await NextFrame();
    co_await EndOfFrame();
    co_await Seconds(1);
    // Has to precede the page: while the player's view is in front, MapBGHandler::VisitedOpponent
    // would replace the chosen opponent with a random one.
    m_mapBGHandler->SwitchToOppBuilding(userIndex, false);
    EnablePage<Page>();
}

void VidovaroGameManager::GotoAttack(int userIndex) {
    m_journey = StartRoutine(Visit<UIAttack>(userIndex, "MENU_ATTACK_TEXT"));
}

void VidovaroGameManager::GotoRaid() {
    m_journey = StartRoutine(Visit<UIRaid>(-1, "MENU_RAID_TEXT"));
}

template <class Page>
void VidovaroGameManager::ComeHome() {
    if (IsPageEnabled<Page>()) EnablePage<Page>(false);
    // With the player's view in front, timed attacks are possible again, including one that fell
    // due during the visit.
    m_mapBGHandler->SwitchToMeBuilding(false);
}

void VidovaroGameManager::ExitAttackMode() {
    ComeHome<UIAttack>();
}

void VidovaroGameManager::ExitRaidMode() {
    ComeHome<UIRaid>();
}

Vec3 VidovaroGameManager::GetWorldPos(Vec2 screenPoint, float z) {
    return TavrosiHelper::GetWorldPos(screenPoint, z);
}

Vec3 VidovaroGameManager::GetScreenPos(Vec3 worldPoint) {
    return Camera::Main().WorldToScreen(worldPoint);
}

}  // namespace vidovaro
