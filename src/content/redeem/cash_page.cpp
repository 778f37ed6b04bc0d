/*
 * Lays out the page with the Pearl and Amber wallets and the exchange dialog that opens over them.
 * The dialog holds three bars, for waiting, cashing out and processing, which fill the same space,
 * so the handler has a field for each and should show one at a time. The texts that start empty
 * are handed to the handler to fill in. LayOutCashPage works on a page that already exists, so a
 * page built elsewhere can get the same content.
 */
#include "content/redeem/cash_page.h"

#include "content/kit/kit.h"
#include "content/redeem/offer_sheet.h"
#include "content/redeem/redeem_parts.h"
#include "engine/graphics/canvas_group.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/exchange_entry.h"
#include "prizes/redeem/exchange_panel.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/wallet/wallet_handler.h"

namespace vidovaro::content {
namespace {

/// Pearls on the left turn into coins on the right.
Node& PearlsToCoins(Node& bar, float down) {
    Node& picture = Group(bar, "PearlsToCoins", Top(0, down, 760, 280));
    Picture(picture, "popups/pearl_pile", At(-230, 0, 300, 240));
    Picture(picture, "kit/next", At(0, -10, 90));
    Picture(picture, "prizes/coins_2", At(230, 0, 260));
    return picture;
}

void AddWaitBar(PPWinRealHandler& panel, Node& dialog) {
    Node& bar = Group(dialog, "WaitBar");
    panel.m_waitBar = bar;
    // Lies behind the coins: 230 is their x in PearlsToCoins and 300 the depth passed to it below.
    // If either moves, the glow must follow.
    panel.m_lightEffect = Glow(bar, Top(230, 300, 400)).Owner();
    PearlsToCoins(bar, 300);
    panel.m_orderGotText = Label(bar, "Earned", {}, Body(52), TopBand(530, 140, 70));

    Node& well = Well(bar, "Conditions", TopBand(835, 420, 70));
    panel.m_opensText = Label(well, "Opens", "MENU_24H_OPENS_TEXT", Body(36), TopBand(56, 50, 20));
    panel.m_timeLeftText = Plate(well, "TimeLeft", {}, Top(0, 145, 620, 92)).label;
    panel.m_neededCaratsText = Label(well, "Needed", {}, Body(38), TopBand(305, 170, 20));
    InGameOnlyNote(bar, TopBand(1085, 42, 60), Tone::Light);
    panel.m_exchangeButton =
        TextButton(bar, "PPExchangeButton", "MENU_24H_BUTTON_TEXT", Hue::Green, Bottom(0, 155, 480, 140))
            .button;
}

void AddCashOutBar(PPWinRealHandler& panel, Node& dialog) {
    Node& bar = Group(dialog, "CashOutBar");
    panel.m_cashoutBar = bar;
    const OfferSheetParts offer = OfferSheet(bar);
    // The sheet's price shows the player's balance here, hence the different names.
    panel.m_balanceText = offer.price;
    panel.m_prizeText = offer.prize;
    panel.m_termsText = offer.terms;
    // The number of days comes from the constant of the exchange's own schedule, so the notice and
    // the schedule agree.
    Label(bar, Verbatim(Localised("MENU_24H_CLOSING_FORMAT", PP24hExchangeOnOff::kOpenWorkingDays)), Body(30),
          TopBand(1105, 80, 150));
    TextButton(bar, "PPCashOutButton", "MENU_24H_CASHOUT_BUTTON_TEXT", Hue::Gold, Bottom(0, 155, 560, 140));
}

void AddProcessBar(PPWinRealHandler& panel, Node& dialog) {
    Node& bar = Group(dialog, "ProcessBar");
    panel.m_processBar = bar;
    // The same depth as in the waiting bar, so the picture stays in place when one bar gives way
    // to the other.
    panel.m_processingIcon = PearlsToCoins(bar, 300);
    Label(bar, "MENU_24H_PROCESS_TEXT", Body(48), TopBand(510, 66, 70));
    panel.m_targetCaratsText = Label(bar, "Amount", {}, Amount(96), TopBand(620, 130, 70));

    // Reuses the row of an ordinary item, under an id set aside for this exchange. Wallet::Normal
    // gives it the stages of a normal redemption, so a change to LayOutItemRow shows here as well.
    auto& item = Group(bar, "ExchangeItem", Top(0, 950, 890, kItemRowSize.y)).Add<UIPPPackage>();
    item.m_id = TavrosiPackageEntity::k24HourItem;
    LayOutItemRow(item, Wallet::Normal, "prizes/coins_2");
    panel.m_packageNode = item;
    InGameOnlyNote(bar, BottomBand(150, 42, 60), Tone::Light);
}

PPWinRealHandler& ExchangePanel(Parent page) {
    // The shade starts inactive, so the page opens on the wallets alone until the exchange is
    // activated.
    auto& panel = Shade(page, "Exchange").SetActive(false).Add<PPWinRealHandler>();
    Node& dialog = Dialog(panel, "MENU_24H_TITLE", {1000, 1390}).node;
    // Belongs to the dialog and not to the shade around it, so fading the dialog leaves the shade
    // as dark as it was.
    panel.m_canvasGroup = dialog.Add<CanvasGroup>();
    AddWaitBar(panel, dialog);
    AddCashOutBar(panel, dialog);
    AddProcessBar(panel, dialog);
    return panel;
}

}  // namespace

void LayOutCashPage(TavrosiRedeemCashPage& page) {
    // The two panels differ only in name and currency, and each handler has a field of its own.
    page.m_ppWaletHandler = WalletPanel(page, "Pearl", Currency::Pearl);
    page.m_amWaletHandler = WalletPanel(page, "Amber", Currency::Amber);
    Header(page, "MENU_PRIZES_TITLE", "WalletExitButton");
    page.m_24ExchangeHandler = ExchangePanel(page);
    AddRequestDialog(page);
}

void AddRedeemCashPage(Node& pages) {
    LayOutCashPage(Page<TavrosiRedeemCashPage>(pages, Backing::Backdrop));
}

}  // namespace vidovaro::content
