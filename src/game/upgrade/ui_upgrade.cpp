/*
 * Prices and sells a building step or a repair, then plays out the result. UpdateStatus reads the
 * player's record and keeps the price in `m_price`; a press that gets past the guards in
 * OnButtonClicked books the purchase at that price and starts Celebrate. That routine blocks input
 * through the canvas group, waits for the cheers, refreshes the page and may go on to a cash
 * offer.
 */
#include "game/upgrade/ui_upgrade.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/localisation/localizer.h"
#include "game/hud/coin_formats.h"
#include "game/hud/ui_overlay.h"
#include "game/quests/mission_handler.h"
#include "game/upgrade/upgrade_widgets.h"
#include "game/village/building_graphic.h"
#include "game/village/cash_offer.h"
#include "game/village/map_bg_handler.h"
#include "game/village/show_finished_building.h"
#include "game/village/village_rules.h"

namespace vidovaro {

using BuildingHandler::Me;

namespace {

bool IsFinishedBuildingShowing() {
    return UIOverlay::I && UIOverlay::I->m_showFinishedBuilding->IsShowing();
}

/// The village view has not been refreshed yet, so it still holds the completed building.
Routine PresentFinishedBuilding() {
    co_await Seconds(0.75f);
    const MapBGHandler* map = FindVillageMap();
    if (map && UIOverlay::I)
        UIOverlay::I->m_showFinishedBuilding->Show(map->m_meGraphic->m_buildingImage->sprite);
    while (IsFinishedBuildingShowing()) co_await NextFrame();
}

}  // namespace

void UIUpgrade::OnCreate() {
    UpgradePageBase::OnCreate();
    for (const PageType page : CashOffer::Pages()) WaitFor(page);
}

void UIUpgrade::OnEnable() {
    // Celebrate switches this off and restores it only at its end, so a page opened after an
    // unfinished run has to switch it back on.
    m_canvasGroup->interactable = true;
    m_moveHelper->SetIn();
    UpgradePageBase::OnEnable();
}

void UIUpgrade::UpdateStatus(bool reset) {
    const bool broken = Me().IsBroken();
    const bool finished = Me().IsFinishedAll();
    // The purchase methods charge this stored value, so it must be refreshed after every change to
    // the record.
    m_price = broken ? Me().GetFixPrice() : Me().GetUpgradePrice();
    const std::string price = CoinFormats::DigitFormat(m_price);
    m_upgradePriceText->SetText(Format(UPGRATE_PRICE_FORMAT, Localised("MENU_UPGRADE_TEXT"), price));
    m_fixPriceText->SetText(Format(FIX_PRICE_FORMAT, Localised("MENU_FIX_TEXT"), price));

    m_upgradeButton->SetActive(!finished && !broken);
    // Also in a finished village, where a repair is the only way left to the daily upgrade quest.
    m_fixButton->SetActive(broken);
    m_upgradeSlideBar->Owner().SetActive(!finished);
    m_finishedNote->SetActive(finished && !broken);
    UpgradePageBase::UpdateStatus(reset);
}

void UIUpgrade::OnButtonClicked(Button& button) {
    // Presses that still arrive during a celebration are dropped here, before the refreshed price
    // is in place.
    if (!m_canvasGroup->interactable || IsStarFlying() || IsWaitingForAPage() || IsFinishedBuildingShowing())
        return;
    UpgradePageBase::OnButtonClicked(button);
    // Tested before the purchase names: with 499 coins and a price of 500, any button that gets
    // here disables the page and buys nothing.
    if (IsName(button, "CancelUpgradeButton") || Me().Coins < m_price) {
        Enable(false);
    } else if (IsName(button, "UpgradeButton")) {
        BuyStep();
    } else if (IsName(button, "FixButton")) {
        BuyFix();
    }
}

void UIUpgrade::BuyStep() {
    // False means that no unlit star is left; then nothing is charged or built.
    if (!LaunchStar()) return;
    Me().RemoveCoins(m_price);
    // BuildStep runs while the argument is evaluated, so the step is booked before the routine
    // first waits.
    StartRoutine(Celebrate(VillageRules::BuildStep(Me())));
}

void UIUpgrade::BuyFix() {
    Me().Fixes();
    Me().RemoveCoins(m_price);
    // A repair launches no star and completes no building, so the finished-building show is
    // skipped.
    StartRoutine(Celebrate(false));
}

Routine UIUpgrade::Celebrate(bool buildingCompleted) {
    // Stored in the frame of the price, so that ending the game during the cheers loses neither.
    MissionHandler::I().AddValue(Mission::Type::Upgrade, 1);
    const RewardId offer = CashOffer::PromiseForUpgrade();

    m_canvasGroup->interactable = false;
    co_await Cheer();
    if (buildingCompleted) co_await PresentFinishedBuilding();
    // Must follow the finished-building show, which takes its sprite from the village view before
    // this refresh.
    UpdateStatus(false);
    if (CashOffer::IsSwitchedOn()) co_await OfferCash(offer);
    m_canvasGroup->interactable = true;
}

Routine UIUpgrade::OfferCash(RewardId offer) {
    co_await Seconds(1.25f);
    PendingRewards::I().Settle(offer);
    CashOffer::Open(CashOffer::Occasion::Upgrade);
    // Open may bring up nothing. After one frame the answer is checked, and without an offer this
    // page stays in place.
    co_await NextFrame();
    if (!CashOffer::IsOpen()) co_return;

    m_moveHelper->SetOut();
    while (CashOffer::IsOpen()) co_await NextFrame();
    m_moveHelper->SetIn();
}

}  // namespace vidovaro
