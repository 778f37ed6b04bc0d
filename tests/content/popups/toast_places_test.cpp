/*
 * Opens the prize, lottery, puzzle, mall and shop pages in turn, brings up a toast on each and
 * checks its text and that it covers no card, title or closing button. Each section follows the
 * same path: Open, a click or a direct call that raises the toast, ExpectClear, then Close. The
 * sections share one running game, so the wallet, coins and menu stack left by one are what the
 * next starts from.
 */
#include "engine/core/prefs.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/chests/ui_buy_pp.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/mall_page.h"
#include "prizes/mall/order_form.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "support/game_test.h"
#include "support/layout_test.h"

namespace vidovaro {
namespace {

using test::Overlap;

/// The toasts of the pages of cards, in windows of the tallest, the reference and the widest shape.
class ToastPlaces : public test::GameInWindow {
protected:
    void BeforeLaunch() override {
        // Past the hints of the lottery, which let no other button be pressed.
        Prefs::SetInt("TUT_SCRATCH_TARGET_SHOWN", 1);
        Prefs::SetInt("TUT_SCRATCH_NUMBER_SHOWN", 1);
    }

    /// The page's cards that show, the titles of its dialogs and the buttons that close it.
    template <class Card>
    static std::vector<const Node*> CardsAndWaysOut(const TavrosiUIPage& page, bool cardIsParent = false) {
        // With `cardIsParent` the parent node is measured instead, for card components that sit on
        // a child of the card, as UIPPItem does in the shop.
        std::vector<const Node*> parts;
        for (const Card* card : page.Owner().GetAllInChildren<Card>(Search::ActiveOnly))
            parts.push_back(cardIsParent ? card->Owner().Parent() : &card->Owner());
        // Checked before the ribbons and buttons are added, since those would hide that no card
        // was found.
        EXPECT_FALSE(parts.empty()) << page.Owner().Name();
        for (const Node* part : Named(page, {"Ribbon"})) parts.push_back(part);
        for (const Button* button : page.Owner().GetAllInChildren<Button>(Search::ActiveOnly)) {
            const std::string& name = button->Owner().Name();
            // "ExitButton" is matched as an ending, so longer names with a prefix count as well;
            // the other two names must match in full.
            if (name.ends_with("ExitButton") || name == "BackButton" || name == "DeliverBackButton")
                parts.push_back(&button->Owner());
        }
        return parts;
    }

    /// The page's parts of those names that show.
    static std::vector<const Node*> Named(const TavrosiUIPage& page,
                                          std::initializer_list<std::string_view> names) {
        std::vector<const Node*> parts;
        // Walks the tree with a stack of its own, starting at the page's node. An inactive node is
        // dropped along with its whole subtree, and several nodes of one name are all returned, in
        // no order to rely on.
        std::vector<const Node*> nodes{&page.Owner()};
        while (!nodes.empty()) {
            const Node* node = nodes.back();
            nodes.pop_back();
            if (!node->IsActiveInScene()) continue;
            if (std::ranges::count(names, node->Name())) parts.push_back(node);
            for (const Node* child : node->Children()) nodes.push_back(child);
        }
        return parts;
    }

    /// Lets the toast slide into place and checks that it says `text` clear of the parts.
    void ExpectClear(const Toast& toast, const std::string& text, const std::vector<const Node*>& parts,
                     std::string_view where) {
        // The wait comes before the bounds are read, so the parts passed in must still exist after
        // it.
        RunSeconds(0.8);
        ASSERT_TRUE(toast.IsShowing()) << where;
        EXPECT_EQ(toast.m_text->GetText(), text) << where;
        // The node that the helper slides is the visible panel, so its bounds are the ones that
        // count.
        const Rect panel = toast.m_movHelper->Owner().WorldBounds();
        for (const Node* part : parts) {
            EXPECT_FALSE(Overlap(panel, part->WorldBounds())) << where << ": " << part->Name();
        }
    }

    template <class T>
    T& Open() {
        TavrosiAllUIHandler::I->GotoMenu(typeid(T), false, false);
        RunSeconds(1.5);
        return *FindPage<T>();
    }

    static void Click(const TavrosiUIPage& page, std::string_view button) {
        // Calls the handler directly, without a tap on the screen, so it works even where
        // something lies over the button. No time passes here; callers run the game on themselves.
        page.Owner().FindDescendant(button)->Get<Button>()->onClick();
    }

    static void Close(TavrosiUIPage& page) {
        page.Dismiss();
        // The current wallet is static and outlives the page. Without this reset and the cleared
        // stack, the next page would open in the state this one left.
        TavrosiPPCardHandler::CurrWallet = Wallet::Normal;
        TavrosiAllUIHandler::I->ClearMenuStack();
    }
};

TEST_P(ToastPlaces, TheToastsOfThePrizesTheWalletsTheMallAndTheShopHideNoCardNorTheWayOut) {
    // An order of the Pearl wallet ran out while its page was closed: the page says so as it opens.
    Prefs::SetBool("ZUP_Q_RUN_OUT_Pearl_0", true);
    auto& prizes = Open<TavrosiRedeemCashPage>();
    // Collected once and used for both toasts, as the page stays open between them.
    const auto prizeCards = CardsAndWaysOut<TavrosiPackageEntity>(prizes);
    ExpectClear(UIPopUp::I(), Localised("MENU_REDEEM_FAIL_TEXT"), prizeCards, "prizes, run out");
    Click(prizes, "PPRedeemButton");
    ExpectClear(UIPopUp::I(), Localised("MENU_NOT_ENOUGH_CASH_TEXT"), prizeCards, "prizes");
    Close(prizes);

    auto& lottery = Open<TavrosiLottPage>();
    Click(lottery, "ScratchWithDrawButton");
    // The first click leads to the lottery's wallet; the pause lets it open before its withdraw
    // button is pressed.
    RunSeconds(0.5);
    Click(lottery, "PPWithdrawButton");
    ExpectClear(UIPopUp::I(), Localised("MENU_NOT_ENOUGH_CASH_TEXT"),
                CardsAndWaysOut<TavrosiPackageEntity>(lottery), "lottery wallet");
    Close(lottery);

    // Takes away the whole balance, so that the puzzle piece is refused for lack of coins.
    TavrosiGameUserData::RemoveCoins(TavrosiGameUserData::GetCoins());
    auto& puzzle = Open<TavrosiGetPuzzlePage>();
    Click(puzzle, "PuzzlePieceButton");
    ExpectClear(UIPopUp::I(), Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"),
                Named(puzzle, {"Payout", "Frame", "Videos", "Coins", "ExitButton"}), "puzzle");
    Close(puzzle);

    auto& wallet = Open<TavrosiPuzzleRedeemPage>();
    // Raises the toast directly, so no stage has to be redeemed first.
    wallet.ShowPopupText(Localised("MENU_REDEEM_STAGE_DONE_TEXT"), 0);
    ExpectClear(UIPopUp::I(), Localised("MENU_REDEEM_STAGE_DONE_TEXT"),
                CardsAndWaysOut<TavrosiPackageEntity>(wallet), "puzzle wallet");
    Close(wallet);

    auto& mall = Open<TavrosiOLMall>();
    Click(mall, "MallBuyButton");
    ExpectClear(UIPopUp::I(), Localised("MENU_NOT_ENOUGH_CASH_TEXT"),
                CardsAndWaysOut<TavrosiOLMallItemEntity>(mall), "mall");
    Close(mall);

    // With this credit the same buy button leads to the order form instead of the toast about too
    // little cash.
    TavrosiPPCardHandler::CollectCash("Amber", "FreeAM", 100);
    Open<TavrosiOLMall>();
    Click(mall, "MallBuyButton");
    Click(mall, "OrderConfirmButton");
    // Together with the 0.8 seconds in ExpectClear, the toast is checked 3 seconds after the order
    // is confirmed.
    RunSeconds(2.2);
    ExpectClear(UIPopUp::I(), TavrosiOLMallOrderForm::REDEEM_SUCCESS_TEXT,
                CardsAndWaysOut<TavrosiOLMallItemEntity>(mall), "mall orders");
    Close(mall);

    auto& shop = Open<UIBuyPP>();
    shop.ShowPopupText(Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"));
    // The shop has a toast of its own, so UIPopUp is not the one to look at here.
    ExpectClear(*shop.m_popupText, Localised("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT"),
                CardsAndWaysOut<UIPPItem>(shop, true), "pearl shop");
}

INSTANTIATE_TEST_SUITE_P(Windows, ToastPlaces, test::WindowShapes(), test::WindowName);

}  // namespace
}  // namespace vidovaro
