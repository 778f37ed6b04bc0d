#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

/// How the game's pages affect the slot machine and the overlay. A new page joins with one line here.
namespace vidovaro::PageLists {

/// While one of these is open, the slot machine is paused.
std::vector<PageType> Pausing();
/// While one of these is open, the slot machine ducks out of the way.
std::vector<PageType> LoweringTheMachine();
/// While one of these is enabled, the overlay hides. The reward popups among them bring counters of their
/// own, which would lie over the overlay's and the top bar's.
std::vector<PageType> HidingTheOverlay();

/// Gives the pages that open by themselves their turn, up to the first that does. The slot machine calls
/// this in every frame in which it is not paused.
void OpenFirstDuePage();
/// What the "DailyRewardButton" of the overlay and of the slot page opens.
void OpenSignIn();

}  // namespace vidovaro::PageLists
