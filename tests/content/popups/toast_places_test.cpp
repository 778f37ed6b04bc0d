#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/feedback/popup_text.h"
#include "framework/pages/all_ui_handler.h"
#include "prizes/chests/ui_buy_pp.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/mall_page.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "support/game_test.h"
#include "support/layout_test.h"

namespace vidovaro {
namespace {

using test::Overlap;

/// The toasts of the pages of cards, in windows of the tallest, the reference and the widest shape.
class ToastPlaces : public test::GameInWindow {
protected:
    /// The page's cards that show, and the buttons that close it.
    template <class Card>
    static std::vector<const Node*> CardsAndWaysOut(const TavrosiUIPage& page, bool cardIsParent = false) {
        std::vector<const Node*> parts;
        for (const Card* card : page.Owner().GetAllInChildren<Card>(Search::ActiveOnly))
            parts.push_back(cardIsParent ? card->Owner().Parent() : &card->Owner());
        EXPECT_FALSE(parts.empty()) << page.Owner().Name();
        for (const Button* button : page.Owner().GetAllInChildren<Button>(Search::ActiveOnly)) {
            const std::string& name = button->Owner().Name();
            if (name.ends_with("ExitButton") || name == "BackButton") parts.push_back(&button->Owner());
        }
        return parts;
    }

    /// Lets the toast slide into place and checks it against the parts.
    void ExpectClear(const Toast& toast, const std::vector<const Node*>& parts, std::string_view where) {
        RunSeconds(0.8);
        ASSERT_TRUE(toast.IsShowing()) << where;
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

    static void Close(TavrosiUIPage& page) {
        UIPopUp::I().HidePopUp();
        page.Dismiss();
        TavrosiAllUIHandler::I->ClearMenuStack();
    }
};

TEST_P(ToastPlaces, TheToastsOfThePrizesTheWalletsTheMallAndTheShopHideNoCardNorTheWayOut) {
    auto& prizes = Open<TavrosiRedeemCashPage>();
    for (const char* text : {"MENU_NOT_ENOUGH_CASH_TEXT", "MENU_REDEEM_STAGE_DONE_TEXT"}) {
        prizes.ShowPopupText(text, 0);
        ExpectClear(UIPopUp::I(), CardsAndWaysOut<TavrosiPackageEntity>(prizes), "prizes");
    }
    Close(prizes);

    auto& wallet = Open<TavrosiPuzzleRedeemPage>();
    wallet.ShowPopupText("MENU_REDEEM_STAGE_DONE_TEXT", 0);
    ExpectClear(UIPopUp::I(), CardsAndWaysOut<TavrosiPackageEntity>(wallet), "puzzle wallet");
    Close(wallet);

    auto& mall = Open<TavrosiOLMall>();
    mall.Owner().FindDescendant("MallBuyButton")->Get<Button>()->onClick();
    ExpectClear(UIPopUp::I(), CardsAndWaysOut<TavrosiOLMallItemEntity>(mall), "mall");
    Close(mall);

    auto& shop = Open<UIBuyPP>();
    shop.ShowPopupText("MENU_REDEEM_NOT_ENOUGH_COINS_TEXT");
    ExpectClear(*shop.m_popupText, CardsAndWaysOut<UIPPItem>(shop, true), "pearl shop");
}

INSTANTIATE_TEST_SUITE_P(Windows, ToastPlaces, test::WindowShapes(), test::WindowName);

}  // namespace
}  // namespace vidovaro
