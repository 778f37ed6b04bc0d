/*
 * Builds what a player sees before sending a redeem request. OfferSheet fills the upper part of a
 * dialog and hands back the four widgets whose content changes with the offer. AddRequestDialog
 * puts that sheet in a hidden shade, gives the widgets to the handler on the same shade, and then
 * gives the page both the handler and a second hidden shade with a spinner.
 */
#include "content/kit/kit.h"
#include "content/redeem/offer_sheet.h"
#include "content/redeem/redeem_parts.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/send_review_handler.h"

namespace vidovaro::content {

OfferSheetParts OfferSheet(Parent dialog) {
    Label(dialog, "MENU_SENDREVIEW_PAY_TEXT", Body(42), Top(-230, 235, 320, 56));
    Text& price = Plate(dialog, "Price", {}, Top(-230, 320, 320, 96)).label;
    Picture(dialog, "kit/next", Top(10, 310, 80));
    Glow(dialog, Top(235, 290, 340));
    Image& image = Picture(dialog, "PrizeImage", "prizes/coins_2", Top(235, 290, 250));
    Text& prize = Label(dialog, "PrizeText", {}, Heading(48).Colored(palette::kGold), TopBand(490, 130, 70));

    Node& well = Well(dialog, "Terms", TopBand(790, 440, 70));
    Label(well, "MENU_SENDREVIEW_STEPS_TEXT", Body(40).Colored(palette::kPurple), TopBand(46, 54, 30));
    Text& terms = Label(well, "TermsText", {}, Body(36).Left(), Fill(36, 20, 30, 84));
    InGameOnlyNote(dialog, TopBand(1042, 42, 60), Tone::Light);
    // The order must match the fields of OfferSheetParts: price, prize and terms are all Text&, so
    // a swap would still compile.
    return {image, price, prize, terms};
}

void AddRequestDialog(TavrosiRedeemEntityPage& page) {
    auto& request = Shade(page, "Request").SetActive(false).Add<TavrosiSendReviewHandler>();
    // Of the height of 1310 the sheet takes 1060, which leaves 250 for the send button.
    Node& dialog = Dialog(request, "MENU_SENDREVIEW_TITLE", {980, 1310}, "SendReviewExitButton").node;
    const OfferSheetParts offer = OfferSheet(dialog);
    request.m_itemImage = offer.prizeImage;
    request.m_valueText = offer.price;
    request.m_hintText = offer.prize;
    request.m_hint2Text = offer.terms;
    TextButton(dialog, "SendReviewButton", "MENU_SENDREVIEW_BUTTON_TEXT", Hue::Green,
               Bottom(0, 155, 480, 140));
    page.m_sendReveiwHandler = request;

    page.m_waitingIcon = Shade(page, "Waiting").SetActive(false);
    Spinner(*page.m_waitingIcon, "Spinner", At(0, 0, 160));
}

}  // namespace vidovaro::content
