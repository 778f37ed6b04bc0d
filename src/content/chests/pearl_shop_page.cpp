/*
 * Builds the page on which coins buy pearls: the balances on top, then one row for each
 * "pearlShop" entry of the tuning. Each row's UIPPItem gets its amounts and labels here, and the
 * page gets the pearl balance's handler and the toast.
 */
#include <nlohmann/json.hpp>

#include "content/chests/chests.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/redeem/redeem_parts.h"
#include "engine/core/settings.h"
#include "framework/feedback/popup_text.h"
#include "game/hud/coin_text.h"
#include "prizes/chests/ui_buy_pp.h"

namespace vidovaro::content {
namespace {

constexpr Vec2 kRowSize{840, 180};

void AddRow(Node& rows, int carats, int price) {
    // Counted before the card is added, so the icons grow down the list: 100 for the first row,
    // 120 for the second, 140 for the third.
    const float iconSize = 100 + 20 * static_cast<float>(rows.ChildCount());
    Node& card = Card(rows, "Row", At(0, 0, kRowSize.x, kRowSize.y));
    Picture(card, "popups/pearl_pile", Left(110, 6, iconSize));
    const auto buy = TextButton(card, "PPItemButton", {}, Hue::Gold, Right(190, 4, 330, 116), "icons/coin");
    // Sits on the button's node, not on the card, though the label for the carats belongs to the
    // card.
    auto& row = buy.node.Add<UIPPItem>();
    row.m_shortMark = ShortMark(buy.face);
    row.m_carats = carats;
    row.m_price = price;
    row.m_caratsText = WithSymbolOf(
        Currency::Pearl, Label(card, "CaratsText", {}, Heading(58).OneLine(), Left(320, 6, 240, 90)));
    row.m_priceText = buy.label;
}

void AddBalances(UIBuyPP& page, Node& dialog) {
    const CounterParts coins = Counter(dialog, "Coins", "icons/coin", Top(-200, 190, 390, 84));
    coins.node.Add<CoinText>().m_text = coins.label;
    const ButtonParts wallet = PictureButton(dialog, "PearlButton", {}, Top(240, 190, 360, 84));
    const CashCounterParts pearls = CashCounter(wallet.face, "Pearls", Currency::Pearl, Fill());
    Picture(pearls, "icons/gift", Right(20, 4, 72));
    page.m_ppHandler = pearls.handler;
}

}  // namespace

void AddPearlShopPage(Node& pages) {
    auto& page = Page<UIBuyPP>(pages);
    constexpr Vec2 kDialogSize{1000, 1340};
    Node& dialog = Dialog(page, "MENU_PEARL_SHOP_TITLE", kDialogSize, "BackButton").node;
    AddBalances(page, dialog);
    Label(dialog, "MENU_PEARL_SHOP_TEXT", Body(36), TopBand(290, 56, 70));
    Node& rows = Grid(Well(dialog, "Shelf", Top(0, 750, 880, 812)), "Rows", {kRowSize}, Fill(22));
    // The order of the entries is that of the rows. An entry without carats or price makes at
    // throw, so no row appears with a made-up amount.
    for (const auto& row : Tuning("earners").at("pearlShop")) AddRow(rows, row.at("carats"), row.at("price"));
    InGameOnlyNote(dialog, BottomBand(130, 50, 70), Tone::Light);
    // Placed by the same size as the dialog, so a change of kDialogSize moves both.
    page.m_popupText = PageToast(page, BelowDialog(kDialogSize));
}

}  // namespace vidovaro::content
