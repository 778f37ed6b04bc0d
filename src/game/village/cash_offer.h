#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "framework/pages/ui_page.h"
#include "game/rewards/pending_rewards.h"

/// The cash popups that follow bombs, safes and building steps while the cash-out switch is on.

namespace vidovaro::CashOffer {

enum class Occasion { Upgrade, PearlSafe, AmberSafe };

bool IsSwitchedOn();
/// The cash popup, the token popup or the interstitial cover is enabled.
bool IsOpen();
/// Their pages, which the pages that offer the popup wait for (TavrosiUIPage::WaitFor).
std::vector<PageType> Pages();
/// Asks for the popup, which may decline to open.
void Open(Occasion occasion);
/// Opens the popup after `delay` seconds and waits until it has closed. With the switch off it ends at once.
Routine Present(Occasion occasion, float delay);

/// Stores that a building step or a repair, paid for in this frame, is owed its popup. Settle it on opening.
RewardId PromiseForUpgrade();
/// Lets the ledger open such a popup that the end of the last run cut off.
void RegisterPayer();

}  // namespace vidovaro::CashOffer
