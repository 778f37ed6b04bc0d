/*
 * Shows a fixed price, launches a star on an upgrade click and raises the building's step after
 * the cheer.
 */
#include "game/dormant/village/ui_attack_.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "game/hud/ui_overlay.h"
#include "game/village/building_handler.h"

namespace vidovaro {

namespace {

// Only written on the label; nothing in this class deducts it.
constexpr int kShownPrice = 10'000;

}  // namespace

void UIAttack_::UpdateStatus(bool reset) {
    m_upgradePriceText->SetText(Format(UPGRATE_PRICE_FORMAT, kShownPrice));
    UpgradePageBase::UpdateStatus(reset);
}

void UIAttack_::OnButtonClicked(Button& button) {
    // Without this, a second click could start another upgrade while the star is in the air.
    if (IsStarFlying()) return;
    UpgradePageBase::OnButtonClicked(button);
    if (IsName(button, "CancelUpgradeButton")) Enable(false);
    if (IsName(button, "UpgradeButton") && LaunchStar()) StartRoutine(Celebrate());
}

Routine UIAttack_::Celebrate() {
    co_await Cheer();
    if (BuildingHandler::Me().IncreaseStepLevel()) BuildingHandler::Me().NextLevel();
    UpdateStatus(false);
}

}  // namespace vidovaro
