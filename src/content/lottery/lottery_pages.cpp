/*
 * Assembles the lottery page, the popup that introduces it and the tag for the button that leads
 * there. The builders create the nodes and hand those the page has to reach to its component
 * through m_ fields; AddTicket fills in more of these fields for the ticket itself.
 */
#include "content/lottery/lottery_pages.h"

#include "content/kit/kit.h"
#include "content/lottery/ticket.h"
#include "content/redeem/redeem_parts.h"
#include "engine/graphics/canvas_group.h"
#include "framework/feedback/inform_scroll_text.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/lottery/trial_popup.h"

namespace vidovaro::content {
namespace {

void AddBalanceRow(TavrosiLottPage& page, Node& panel) {
    Node& plate = Picture(panel, "Balance", "kit/plate", At(-140, 692, 660, 104)).Owner();
    Picture(plate, "icons/pearl", Left(14, 2, 116));
    page.m_balanceText = Label(plate, "BalanceText", {}, Heading(34).OneLine(), Fill(84, 6, 30, 6));
    TextButton(panel, "ScratchWithDrawButton", "MENU_LOTTERY_REDEEM_TEXT", Hue::Gold, At(352, 690, 284, 108));
}

void AddLotteryPage(Node& pages) {
    auto& page = Page<TavrosiLottPage>(pages, Backing::Backdrop);
    Node& panel = Group(page, "Scratch");
    // The canvas group spans the header, balance, ticker and ticket, which hang under this panel.
    // The withdraw view and the request dialog are attached to the page instead, so fading the
    // panel leaves them alone.
    page.m_scratchPanel = panel.Add<CanvasGroup>();
    Header(panel, "MENU_LOTTERY_TITLE");
    AddBalanceRow(page, panel);
    page.m_informScrollText = Ticker(panel, At(0, -775, 1000, 72));
    InGameOnlyNote(panel, At(0, -860, 1000, 50));
    AddTicket(page, panel, At(0, -40));

    AddWithdrawView(page, Wallet::Lottery, "MENU_LOTTERY_WALLET_TITLE");
    AddRequestDialog(page);
}

void AddTrialPopup(Node& pages) {
    auto& page = Page<TavrosiLottTrialPopUp>(pages);
    Node& dialog = Dialog(page, "MENU_LOTTERY_TITLE", {900, 1160}).node;
    Glow(dialog, At(0, 190, 620));
    Node& ticket = Picture(dialog, "menu/lottery", At(0, 190, 440)).Owner();
    Wiggle(ticket);
    WinChanceSeal(dialog, At(262, 70));
    Label(dialog, "MENU_LOTTERY_TRIAL_TEXT", Body(42), At(0, -190, 740, 230));
    TextButton(dialog, "OkButton", "MENU_LOTTERY_TRIAL_BUTTON_TEXT", Hue::Green, Bottom(0, 165, 500, 140));
}

}  // namespace

void AddLotteryPages(Node& pages) {
    AddLotteryPage(pages);
    AddTrialPopup(pages);
}

void AddLotteryTag(Node& button) {
    // Across the left edge and below the top one, so that tilted it stays clear of the caption above.
    Node& tag = Badge(button, "FreeTag", "MENU_LOTTERY_FREE_TEXT", Left(0, 18, 116, 54)).node;
    // The component sits on the button and merely refers to the tag, so the tag can be inactive
    // from the start without taking the component's own node with it.
    button.Add<TavrosiLottOnOff>().m_holder = tag.SetRotation(12).SetActive(false);
}

}  // namespace vidovaro::content
