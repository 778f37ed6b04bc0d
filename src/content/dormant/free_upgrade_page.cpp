/*
 * Puts the village's upgrade board on a page without backing, and slides it with the page.
 */
#include "content/dormant/free_upgrade_page.h"

#include "content/kit/kit.h"
#include "content/village/upgrade_board.h"
#include "game/dormant/village/ui_attack_.h"

namespace vidovaro::content {

void AddFreeUpgradePage(Node& pages) {
    SlideWithPage(LayOutUpgradeBoard(Page<UIAttack_>(pages, Backing::None)), {0, -900});
}

}  // namespace vidovaro::content
