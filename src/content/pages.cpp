/*
 * Builds the node that holds the game's pages. BuildPageManager first sets up the inline sprites
 * and the toast's builder, then creates the Pages node with its two handlers, and lastly lets the
 * builder of each feature add its pages beneath it. A new page joins by having its builder called
 * from one of the two lists here.
 */
#include "content/pages.h"

#include "content/chests/chests.h"
#include "content/dormant/booster_shop_page.h"
#include "content/dormant/collections_page.h"
#include "content/dormant/earner_pages.h"
#include "content/dormant/free_upgrade_page.h"
#include "content/dormant/lucky_wheel_page.h"
#include "content/dormant/older_rating_pages.h"
#include "content/dormant/other_reward_popups.h"
#include "content/dormant/redeem_info_pages.h"
#include "content/dormant/skin_card_popups.h"
#include "content/dormant/task_page.h"
#include "content/hud/overlay_page.h"
#include "content/hud/top_bar_page.h"
#include "content/kit/style.h"
#include "content/lottery/lottery_pages.h"
#include "content/mall/mall_pages.h"
#include "content/popups/reward_popups.h"
#include "content/puzzle/puzzle_pages.h"
#include "content/quests/quest_page.h"
#include "content/redeem/cash_page.h"
#include "content/sign_in/sign_in_page.h"
#include "content/slot/more_chips_page.h"
#include "content/slot/slot_page.h"
#include "content/stock/stock_pages.h"
#include "content/video/video_pages.h"
#include "content/village/village_pages.h"
#include "framework/feedback/popup_text.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/touch/radius_raycast_handler.h"

namespace vidovaro::content {
namespace {

// The builders receive the same parent, so the order of these calls sets the order in which their
// pages are added. AddDormantPages runs afterwards, which puts its pages behind these in the list
// of children.
void AddPages(Node& pages) {
    AddRedeemCashPage(pages);
    AddStockPages(pages);
    AddCashPopup(pages);
    AddVideoPages(pages);
    AddOverlayPage(pages);
    AddSlotPage(pages);
    AddTopBarPage(pages);
    AddMoreChipsPage(pages);
    AddDailyQuestPage(pages);
    AddSignInPage(pages);
    AddPearlShopPage(pages);
    AddPuzzlePages(pages);
    AddMallPages(pages);
    AddVillagePages(pages);
    AddLotteryPages(pages);
}

/// Pages that no game flow opens.
void AddDormantPages(Node& pages) {
    AddOlderRatingPages(pages);
    AddRedeemInfoPages(pages);
    AddTaskPage(pages);
    AddBoosterShopPage(pages);
    AddDormantEarnerPages(pages);
    AddLuckyWheelPage(pages);
    AddCollectionsPage(pages);
    AddSkinCardPopups(pages);
    AddOtherRewardPopups(pages);
    AddFreeUpgradePage(pages);
}

}  // namespace

Node& BuildPageManager(Node& parent) {
    // Runs before the pages are built, so that the sprites are in place when the first label is
    // created.
    UseInlineSprites();
    // Passes the function itself and not its result, so this line builds no toast; the canvas can
    // be made later, when the function is called.
    UIPopUp::SetPrefab(BuildPopUpCanvas);

    Node& pages = parent.AddChild("Pages").Stretch();
    // Both handlers go on the common parent and are in place before the first page is added.
    pages.Add<TavrosiRadiusRaycastHandler>();
    pages.Add<TavrosiAllUIHandler>();
    AddPages(pages);
    AddDormantPages(pages);
    return pages;
}

}  // namespace vidovaro::content
