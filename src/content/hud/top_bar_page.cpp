/*
 * Builds the cash-out part of the top bar: two wallets, a plus button over the coins, and the
 * right column of buttons. Everything hangs under one "Prizes" group, and a single handler shows
 * or hides that group with the mode, so the parts need no check of their own. The places come from
 * the same constants as the overlay's, which keeps both pages in line.
 */
#include "content/hud/top_bar_page.h"

#include "content/chests/chests.h"
#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "content/lottery/lottery_pages.h"
#include "content/puzzle/puzzle_pages.h"
#include "game/hud/ui_hud.h"
#include "prizes/chests/countdown_chest.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/redeem/exchange_entry.h"

namespace vidovaro::content {
namespace {

Button& WalletButton(Node& bar, std::string name, Currency currency, std::string_view icon, float x) {
    // The button has no sprite. Its look is the counter inside the face, which therefore shrinks
    // with the face when pressed.
    const ButtonParts wallet = PictureButton(bar, std::move(name), {}, Top(x, kSecondRow, 410, 84));
    const CounterParts counter = FramedCounter(wallet.face, "Wallet", icon, Fill());
    // Widens the right margin from 30 to 80 to make room for the gift, which reaches 46 + 33 = 79
    // from the right edge.
    counter.label.Owner().Stretch({70, 10, 80, 10});
    Picture(counter, "icons/gift", Right(46, 4, 66));
    auto& balance = counter.node.Add<UIPPText>();
    balance.m_text = counter.label;
    balance.m_currency = currency;
    return wallet.button;
}

}  // namespace

void AddTopBarPage(Node& pages) {
    auto& page = Page<UIHud>(pages, Backing::None);
    Node& bar = Group(page, "Prizes");
    OnlyInCashOutMode(bar);

    // The coins themselves are the overlay's, which stays in view when this page hides.
    Picture(PictureButton(bar, "CoinBar", {}, CoinCounterPlace()).face, "hud/plus", Right(20, 0, 62));
    // Only the pearl button is kept in a field of the page.
    page.m_ppButton = WalletButton(bar, "PearlButton", Currency::Pearl, "icons/pearl", -287);
    WalletButton(bar, "AmberButton", Currency::Amber, "icons/amber", 194);

    Node& column = SideColumn(bar, Side::Right);
    page.m_countDownChest = AddCountdownChest(column);
    AddPuzzleButton(column);
    AddLotteryTag(SideButton(column, "LotteryButton", "menu/lottery", "MENU_LOTTERY_BUTTON_TEXT").node);
    SideButton(column, "AMOutletButton", "menu/mall", "MENU_MALL_BUTTON_TEXT");
    // The switch sits on the column and not on the button it controls, so it goes on running while
    // the button is hidden.
    column.Add<PP24hExchangeOnOff>().m_holder =
        SideButton(column, "24ExchangeButton", "menu/exchange", "MENU_EXCHANGE_BUTTON_TEXT").node;
}

}  // namespace vidovaro::content
