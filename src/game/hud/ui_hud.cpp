/*
 * Runs the overlay bar: each frame it decides whether the bar shows and takes touches, and
 * prepares the pages that its buttons may open; a press then opens the one that fits the state of
 * the mall or the puzzle. PagesInReach and OnButtonClicked choose by the same conditions, so that
 * the page prepared is the one opened; change them together.
 */
#include "game/hud/ui_hud.h"

#include "engine/graphics/canvas_group.h"
#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/chests/countdown_chest.h"
#include "prizes/chests/ui_buy_pp.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/mall/announcements.h"
#include "prizes/mall/mall_page.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

namespace {

constexpr Vec2 kHandOffset{-30, 0};

TavrosiUIPage* PuzzlePage() {
    if (TavrosiPuzzleRedeemPage::IsPuzzleStarted()) return FindPage<TavrosiPuzzleRedeemPage>();
    return FindPage<TavrosiGetPuzzlePage>();
}

void OpenPuzzle() {
    if (TavrosiUIPage* page = PuzzlePage()) page->Enable(true);
}

/// What the bar's buttons open, as things stand.
std::array<TavrosiUIPage*, 4> PagesInReach() {
    TavrosiUIPage* mall = TavrosiOLMall::IsOpen() ? static_cast<TavrosiUIPage*>(FindPage<TavrosiOLMall>())
                                                  : FindPage<TavrosiOutletWithdrawAnn>();
    return {FindPage<TavrosiRedeemCashPage>(), FindPage<TavrosiLottPage>(), mall, PuzzlePage()};
}

void OpenPearlShop() {
    if (TavrosiPPCardHandler::IsPPEnabled()) TavrosiAllUIHandler::I->GotoMenu(typeid(UIBuyPP), false, false);
}

}  // namespace

void UIHud::OnFrame() {
    TavrosiUIPage::OnFrame();
    if (!IsEnabled()) return;
    const bool hidden = ShouldHide();
    // Only the alpha changes. The page stays enabled, so OnFrame goes on and can show the bar
    // again.
    m_canvasGroup->alpha = hidden ? 0 : 1;
    if (!hidden && TavrosiPPCardHandler::IsPPEnabled()) {
        for (TavrosiUIPage* page : PagesInReach()) {
            // The insert reports true only for a page that is new to the set, so each is prepared
            // once, and one that comes into reach later, as when the mall opens, gets its turn
            // then.
            if (page && m_preparedPages.insert(page).second) PreparePage(page);
        }
    }
    // A modal page that does not pause the machine still keeps touches from the bar.
    hidden || TavrosiAllUIHandler::I->HaveModalNode() ? DisableRaycaster() : EnableRaycaster();
}

bool UIHud::ShouldHide() const {
    // Without a game manager or a slot machine there is nothing to ask about overlay pages, and
    // just UIPPAdd hides the bar.
    if (VidovaroGameManager::I && SlotMachine::I) return SlotMachine::I->HaveOverlayUI(false);
    return IsPageEnabled<UIPPAdd>();
}

void UIHud::ShowTUT() {
    if (TavrosiGameUserData::IsTUTPPShown() || !m_ppButton->Owner().IsActiveInScene() || !TavrosiTUTPage::I)
        return;
    TavrosiTUTPage::I->m_handler->ShowClickButton(m_ppButton->Owner(), kHandOffset);
    // Marked only after the hand has been shown, so that a call that comes too early leaves the
    // hint for later.
    TavrosiGameUserData::SetTUTPPShown();
}

bool UIHud::RefusesPress(const Button& button) const {
    // ShouldHide is asked again at the press, because the raycaster was last set in OnFrame and a
    // page may have opened since.
    return ShouldHide() || !CanPassTutorialGate(button);
}

void UIHud::OnButtonClicked(Button& button) {
    if (RefusesPress(button) || !PassesTutorialGate(button)) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "PearlButton")) TavrosiRedeemCashPage::OpenWallet(Currency::Pearl);
    if (IsName(button, "AmberButton")) TavrosiRedeemCashPage::OpenWallet(Currency::Amber);
    if (IsName(button, "24ExchangeButton")) TavrosiRedeemCashPage::OpenExchange();
    if (IsName(button, "AMOutletButton"))
        TavrosiOLMall::IsOpen() ? EnablePage<TavrosiOLMall>() : TavrosiOutletWithdrawAnn::Announce();
    if (IsName(button, "LotteryButton")) EnablePage<TavrosiLottPage>();
    if (IsName(button, "PuzzleExchangeButton")) OpenPuzzle();
    if (IsName(button, "CoinBar")) OpenPearlShop();
    if (IsName(button, "CountDownButton")) m_countDownChest->OnClicked();
}

}  // namespace vidovaro
