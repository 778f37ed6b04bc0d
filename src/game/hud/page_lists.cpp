/*
 * Names the pages that pause the slot machine, lower it or hide the overlay, and gives those that
 * come up by themselves their turn. The page classes are included here and not in the header, so a
 * caller sees a list of types without depending on each page. Every page that lowers the machine
 * or hides the overlay also stands in Pausing, and no page does both.
 */
#include "game/hud/page_lists.h"

#include "framework/pages/all_ui_handler.h"
#include "framework/pages/message_box.h"
#include "framework/pages/text_popup_menu.h"
#include "framework/rating/rate_popup.h"
#include "game/attack/ui_attack.h"
#include "game/attack/ui_attack_recording.h"
#include "game/chips/ui_get_more_chips.h"
#include "game/quests/ui_daily_quest.h"
#include "game/raid/ui_raid.h"
#include "game/upgrade/ui_overview_map.h"
#include "game/upgrade/ui_upgrade.h"
#include "prizes/chests/ui_buy_pp.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/dormant/ui_pp_newbie_gift.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/lottery/trial_popup.h"
#include "prizes/mall/announcements.h"
#include "prizes/mall/mall_page.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/puzzle/collect_puzzle_page.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/sign_in/ui_sign_am.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro::PageLists {

// The four pages that OpenFirstDuePage asks are all in this list: once one is open the machine
// pauses and the calls stop, so a second does not open on top of it. The empty comments keep a
// formatter from joining the lines.
std::vector<PageType> Pausing() {
    return {
        typeid(UIAttack),                   //
        typeid(UIUpgrade),                  //
        typeid(UIRaid),                     //
        typeid(UIPPAdd),                    //
        typeid(TavrosiRedeemCashPage),      //
        typeid(UISignAM),                   //
        typeid(UIShowingIAd),               //
        typeid(UIGetMoreChips),             //
        typeid(UIAttackRecording),          //
        typeid(UIOverviewMap),              //
        typeid(UIDailyQuest),               //
        typeid(TavrosiOLMall),              //
        typeid(TavrosiOutletWithdrawAnn),   //
        typeid(TavrosiOLStoreUnlockEvent),  //
        typeid(TavrosiLottTrialPopUp),      //
        typeid(TavrosiLottPage),            //
        typeid(TavrosiPuzzleRedeemPage),    //
        typeid(TavrosiCollectPuzzlePage),   //
        typeid(TavrosiGetPuzzlePage),       //
        typeid(UIBuyPP),                    //
        typeid(TavrosiRatePopup),           //
        typeid(UITextPopupMenu),            //
        typeid(UIZupMessageBox),            //
        typeid(UIPPAddToken),               //
        typeid(UICoinsAdd),                 //
        typeid(UIPPNewbieGift),             //
    };
}

// These three stand in Pausing too, so the machine does not run while it is lowered.
std::vector<PageType> LoweringTheMachine() {
    return {typeid(UIAttack), typeid(UIUpgrade), typeid(UIRaid)};
}

// UIAttack, UIUpgrade and UIRaid are left out, so they pause and lower the machine without hiding
// the overlay through this list.
std::vector<PageType> HidingTheOverlay() {
    return {
        typeid(TavrosiOLMall),              //
        typeid(TavrosiOutletWithdrawAnn),   //
        typeid(TavrosiOLStoreUnlockEvent),  //
        typeid(TavrosiLottTrialPopUp),      //
        typeid(TavrosiLottPage),            //
        typeid(TavrosiRedeemCashPage),      //
        typeid(UIPPAdd),                    //
        typeid(UIPPAddToken),               //
        typeid(UICoinsAdd),                 //
        typeid(UIPPNewbieGift),             //
        typeid(TavrosiPuzzleRedeemPage),    //
        typeid(TavrosiCollectPuzzlePage),   //
        typeid(TavrosiGetPuzzlePage),       //
    };
}

void OpenFirstDuePage() {
    // The order is the priority. If the sign-in and the lottery trial are both due, the sign-in
    // opens and the trial waits for a later frame in which the machine is not paused.
    if (UISignAM::CheckDailyReward()) return;
    if (TavrosiLottTrialPopUp::CheckWhenGameStart()) return;
    if (TavrosiOutletWithdrawAnn::Check()) return;
    TavrosiCollectPuzzlePage::Check();
}

// Opens the page without asking CheckDailyReward, so a press works whether or not a reward is due.
void OpenSignIn() {
    EnablePage<UISignAM>();
}

}  // namespace vidovaro::PageLists
