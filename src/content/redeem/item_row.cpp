/*
 * Lays out one redeemable item: its picture, prize, price and stage track, and below them a well
 * with a node for each stage of the redemption. The stages lie over one another in the well, and
 * only the offer starts active, so an item advances by hiding one node and showing the next. The
 * wallet decides which stages are built, and the fields of the stages left out are not assigned
 * here. The video count and the order request can also be laid out on their own, outside a row.
 */
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/redeem/redeem_parts.h"
#include "content/redeem/stage_track.h"
#include "framework/localisation/localizer.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/video_stages.h"

namespace vidovaro::content {

Node& ShortMark(Parent face) {
    // Starts inactive, so the button looks available until the owner of the mark turns it on.
    return Picture(face, "Short", "kit/lock", TopRight(14, 14, 68)).Owner().SetActive(false);
}

namespace {

// Centred 150 from the right edge and 260 wide, it takes up the stretch from 20 to 280. Text that
// ends 310 from the edge thus keeps 30 clear.
const Place kActionButton = Right(150, 0, 260, 110);

/// The stretch of a stage's well from its left edge up to `right` from its right edge.
Place TextUpTo(float right) {
    return Fill(30, 10, right, 10);
}

template <class Widget>
Widget& Stage(Node& well, std::string name) {
    // The node is made inactive before the widget is added, so a new stage stays out of sight
    // until the item reaches it.
    return Group(well, std::move(name)).SetActive(false).Add<Widget>();
}

/// A stage that one press passes.
template <class Widget>
Widget& ButtonStage(Node& well, std::string name, const char* text, std::string button, const char* caption) {
    Widget& stage = Stage<Widget>(well, std::move(name));
    Label(stage, text, Body(36).Left(), TextUpTo(310));
    TextButton(stage, std::move(button), caption, Hue::Green, kActionButton);
    return stage;
}

void AddOffer(TavrosiPackageEntity& item, Node& well, Wallet wallet, std::string button) {
    // Made without Stage, so it alone is active from the start: a fresh item shows its offer.
    Node& offer = Group(well, "Offer");
    item.m_redeemHolder = offer;
    // A normal item has a price to save for, so it shows a meter. From any other wallet the whole
    // balance goes at once, and a line of text says so.
    if (wallet == Wallet::Normal) {
        const MeterParts savings = Meter(offer, "Savings", Fill(30, 44, 310, 44), MeterTone::Gold);
        item.m_savingsMeter = savings.fill;
        item.m_savingsText = savings.label;
    } else {
        Label(offer, Verbatim(Localised("MENU_REDEEM_WHOLE_BALANCE_TEXT", PrizeTable::I().COINS_PER_CARAT)),
              Body(36).Left(), TextUpTo(310));
    }
    Image& face =
        TextButton(offer, std::move(button), "MENU_REDEEM_BUTTON_TEXT", Hue::Gold, kActionButton).face;
    item.m_shortMark = ShortMark(face);
}

void AddFirstStages(TavrosiPackageEntity& item, Node& well, Wallet wallet) {
    // A normal item passes processing with one press and then has an order request with videos to
    // watch. For any other wallet the videos belong to processing itself, and there is no order
    // request.
    if (wallet == Wallet::Normal) {
        item.m_processingHandlerRule2 =
            ButtonStage<SkarrowCurrencyTobePaid>(well, "Processing", "MENU_REDEEM_PROCESS_TEXT",
                                                 "PPRedeemProcessButton", "MENU_REDEEM_PROCESS_BUTTON_TEXT");
        item.m_orderHandlerRule2 = Stage<CurrencyOrderRequest>(well, "OrderRequest");
        // Works through the field, which must therefore be assigned on the line above.
        LayOutOrderRequest(*item.m_orderHandlerRule2);
    } else {
        item.m_processingHandler = Stage<CurrencyProcessing>(well, "Processing");
        // The same stage is passed twice: first as the object whose fields are filled, then as the
        // parent of the new nodes.
        LayOutVideoCount(*item.m_processingHandler, *item.m_processingHandler, 310);
    }
    // Both kinds of wallet meet again at this stage, and only its text differs.
    item.m_feeHandler = ButtonStage<CurrencyWaitingForTransfer>(
        well, "WaitingForTransfer",
        wallet == Wallet::Normal ? "MENU_REDEEM_WAITING_TEXT" : "MENU_WITHDRAW_WAITING_TEXT",
        "PPRedeemPassButton", "MENU_REDEEM_PASS_BUTTON_TEXT");
}

void AddLastStages(TavrosiPackageEntity& item, Node& well) {
    auto& transfer = Stage<CurrencyTransferring>(well, "Transferring");
    // The counter takes up to 340 from the right edge, so ending the text at 400 keeps 60 between
    // them.
    Label(transfer, "MENU_REDEEM_TRANSFERRING_TEXT", Body(36).Left(), TextUpTo(400));
    transfer.m_dayLeftText = Counter(transfer, "TimeLeft", "kit/clock", Right(180, 0, 320, 84)).label;
    item.m_transferringHandler = transfer;

    auto& failed = Stage<CurrencyTransferFailed>(well, "TransferFailed");
    Picture(failed, "kit/refresh", Left(76, 0, 90));
    Label(failed, "MENU_REDEEM_TRANSFER_FAILED_TEXT", Body(36).Left(), Fill(140, 10, 30, 10));
    item.m_transferFailedHandler = failed;

    auto& congrats = Stage<CongratsHandler>(well, "Delivering");
    Node& banner = Card(congrats, "Banner", Fill(), CardTone::Gold);
    PopIn(banner);
    congrats.m_prizeText = Label(banner, "PrizeText", {}, Heading(48).OneLine(), Fill(30, 22, 30, 10));
    // The burst hangs from the stage and not from the banner, so the banner's pop does not scale
    // it.
    congrats.m_effect = AddStarBurst(congrats.Owner());
    item.m_congratsHandler = congrats;
}

}  // namespace

// `right` is the width kept free for buttons: 310 for the video button alone, 510 where a second
// stands beside it.
void LayOutVideoCount(VideoStage& stage, Parent well, float right) {
    Node& count = Group(well, "Videos", Fill(26, 4, right, 4));
    stage.m_requirementText = Label(count, "Requirement", {}, Body(34).Left().OneLine(), TopBand(26, 46, 4));
    const MeterParts meter = Meter(count, "Meter", TopBand(72, 44), MeterTone::Blue);
    stage.m_meter = meter.fill;
    stage.m_videoProgressText = meter.label;
    stage.m_deliveryText = Label(count, "TimeLeft", {}, Body(30).Left().OneLine(), TopBand(116, 40, 4));
    // Goes on the well itself, since the count's group ends short of the buttons.
    VideoButton(well, "PPRedeemWatchButton", "MB_WATCH", kActionButton);
}

void LayOutOrderRequest(CurrencyOrderRequest& request) {
    // The skip button is centred 392 from the right and 204 wide, so it reaches 494. An inset of
    // 510 leaves 16 before it.
    LayOutVideoCount(request, request, 510);
    const auto skip = TextButton(request, "PPRedeemSkipAdsButton",
                                 Verbatim(Localised("MENU_REDEEM_SKIP_FORMAT", PrizeTable::I().SKIP_PRICE)),
                                 Hue::Purple, Right(392, 0, 204, 110));
    // This button is narrower than the others and its text contains a price, so the label gets a
    // smaller font and nearly the full width: 204 - 24 = 180.
    skip.label.fontSize = 32;
    skip.label.Owner().Stretch({12, 20, 12, 6});
    request.m_skipLock = ShortMark(skip.face);
}

void LayOutItemRow(TavrosiPackageEntity& item, Wallet wallet, std::string_view icon,
                   std::string redeemButton) {
    Node& card = Card(item, "Card", Fill());
    Picture(card, "kit/circle", TopLeft(122, 128, 200)).color = palette::kLilac;
    item.m_icon = Picture(card, "Icon", icon, TopLeft(122, 128, 184));

    // The well below reaches 108 + 75 = 183 from the card's foot, so the inset of 190 keeps this
    // group just above it.
    Node& top = Group(card, "Top", Fill(236, 190, 24, 20));
    item.m_prizeText = Label(top, "PrizeText", {}, Amount(50).Left(), TopBand(42, 84));
    // Replaces the band given above. The 230 on the right clears the price plate, which takes 216,
    // and the 136 clears the track, which is 124 high.
    item.m_prizeText->Owner().Stretch({4, 136, 230, 0});
    item.m_targetText = Plate(top, "Price", {}, TopRight(108, 42, 216, 72)).label;
    // Gets the same wallet as the stages below, since the wallet decides which stages there are to
    // mark.
    item.m_track = AddStageTrack(top, wallet, BottomBand(62, 124));

    Node& well = Well(card, "Stage", BottomBand(108, 150, 22));
    AddOffer(item, well, wallet, std::move(redeemButton));
    AddFirstStages(item, well, wallet);
    AddLastStages(item, well);
}

}  // namespace vidovaro::content
