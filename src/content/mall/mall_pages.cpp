/*
 * Builds the mall page with its item list, orders dialog, order form and coupon notice, and two
 * announcement pages that share one layout. A single catalogue is loaded and passed by reference
 * through the builders, so bundles and waiting times agree throughout. Cards, order rows and the
 * page's m_items are filled in catalogue order, so one index means the same bundle in each;
 * sorting or filtering just one of them would break that.
 */
#include "content/mall/mall_pages.h"

#include "content/kit/kit.h"
#include "content/mall/catalogue.h"
#include "content/mall/order_list.h"
#include "content/popups/collect_parts.h"
#include "content/redeem/offer_sheet.h"
#include "content/redeem/redeem_parts.h"
#include "engine/graphics/canvas_group.h"
#include "framework/localisation/localizer.h"
#include "prizes/mall/announcements.h"
#include "prizes/mall/item_lists.h"
#include "prizes/mall/item_rows.h"
#include "prizes/mall/mall_page.h"
#include "prizes/mall/order_form.h"
#include "prizes/mall/state_widgets.h"

namespace vidovaro::content {
namespace {

// Used for the card and for the list's cell alike. Two columns and their gap take 2 * 494 + 24 =
// 1012 of the 1040-wide column.
constexpr Vec2 kCardSize{494, 660};

TavrosiOLMallItem& BundleCard(Node& list, const TavrosiOLMallItemEntity::Item& bundle, CardTone tone) {
    auto& card = Card(list, "Bundle", At(0, 0, kCardSize.x, kCardSize.y), tone).Add<TavrosiOLMallItem>();
    Glow(card, Top(0, 236, 400), tone == CardTone::Gold ? kWhite : palette::kGold);
    card.m_icon = Picture(card, "Picture", {}, Top(0, 236, 320));
    Node& goods = Well(card, "Goods", BottomBand(206, 120, 36), Tone::Dark);
    Label(goods, Verbatim(Localised("MENU_PRIZE_CHIPS_FORMAT", bundle.m_prize.chips)), Heading(40).OneLine(),
          TopBand(35, 52, 16));
    Label(goods, Verbatim(Localised("MENU_PRIZE_COINS_FORMAT", bundle.m_prize.coins)), Amount(40),
          BottomBand(35, 52, 16));

    // Goes on the card's own node beside TavrosiOLMallItem, which reaches it through
    // m_infoHandler. The picture is wired to the item; name, price, button and short mark are
    // wired to the info.
    auto& info = card.Owner().Add<TavrosiOLMallInfo>();
    info.m_nameText =
        Label(card, "NameText", {}, Body(50).Colored(palette::kPurple).OneLine(), TopBand(54, 64, 24));
    const LabelledButtonParts buy =
        TextButton(card, "MallBuyButton", {}, Hue::Green, Bottom(0, 82, 400, 116));
    info.m_priceText = WithSymbolOf(bundle.m_currency, buy.label);
    info.m_buyButton = buy.button;
    info.m_shortMark = ShortMark(buy.face);
    card.m_infoHandler = info;
    return card;
}

TavrosiOLItemHandler& ItemList(Parent page, const MallCatalogue& catalogue) {
    auto& items = Group(page, "Items").Add<TavrosiOLItemHandler>();
    items.m_canvasGroup = items.Owner().Add<CanvasGroup>();
    Node& list =
        List(items, "List", {.size = kCardSize, .columns = 2, .gap = 24}, Column(1040, 90, 456)).content;
    for (const auto& bundle : catalogue.bundles) {
        // Finds the last bundle by address, which works because the loop variable is a reference
        // into the vector; a copy would match nothing and leave the cards cream. With three
        // bundles the third is gold. For an empty catalogue the body does not run, so back() is
        // not reached.
        const CardTone tone = &bundle == &catalogue.bundles.back() ? CardTone::Gold : CardTone::Cream;
        items.m_items.emplace_back(BundleCard(list, bundle, tone));
    }
    CashCounter(items, "Amber", Currency::Amber, Top(-280, 380, 400, 84));
    TextButton(items, "DeliveringButton", "MENU_MALL_ORDERS_TEXT", Hue::Blue, Top(282, 382, 450, 116),
               "mall/van");
    InGameOnlyNote(items, BottomBand(50, 50, 30));
    return items;
}

// One form is built for the whole catalogue, and nothing here ties it to a single bundle. It takes
// its own two waits from the catalogue, the same values that the order rows get.
TavrosiOLMallOrderForm& OrderForm(Parent page, const MallCatalogue& catalogue) {
    auto& form = Shade(page, "OrderForm").Add<TavrosiOLMallOrderForm>();
    Node& dialog = Dialog(form, "MENU_SENDREVIEW_TITLE", {980, 1310}, "OrderExitButton").node;
    const OfferSheetParts offer = OfferSheet(dialog);
    form.m_goodsImage = offer.prizeImage;
    form.m_goodsText = offer.prize;
    form.m_priceText = WithSymbolOf(Currency::Amber, offer.price);
    form.m_termsText = offer.terms;
    form.m_pendingTime = catalogue.pendingTime;
    form.m_deliveryTime = catalogue.deliveryTime;
    TextButton(dialog, "OrderConfirmButton", "MENU_SENDREVIEW_BUTTON_TEXT", Hue::Green,
               Bottom(0, 155, 480, 140));
    return form;
}

TavrosiOLMallCouponInform& CouponNotice(Parent page) {
    auto& notice = Shade(page, "CouponNotice").Add<TavrosiOLMallCouponInform>();
    Node& dialog = Dialog(notice, "MENU_MALL_COUPON_TITLE", {860, 700}, "CouponInformExitButton").node;
    Picture(dialog, "icons/coupon", At(0, 70, 280));
    Label(dialog, "MENU_MALL_COUPON_TEXT", Body(), BottomBand(180, 130, 80));
    return notice;
}

void AddMall(Node& pages, const MallCatalogue& catalogue) {
    auto& page = Page<TavrosiOLMall>(pages, Backing::Backdrop);
    page.m_rsManager = page.Owner().Add<TavrosiOLMallItemResources>();
    // Copies the bundles, because the catalogue is a local of AddMallPages and is gone once the
    // pages are built.
    page.m_rsManager->m_items = catalogue.bundles;
    page.m_itemHandler = ItemList(page, catalogue);
    // The awning follows the item list and the header follows the awning, so that scrolled cards
    // pass beneath both.
    Picture(page, "mall/awning", Top(0, 226));
    Header(page, "MENU_MALL_TITLE");
    page.m_deliverHandler = OrderList(page, catalogue);
    page.m_orderForm = OrderForm(page, catalogue);
    page.m_couponInformPopup = CouponNotice(page);
    // Added after the list, header and dialogs, so that the waiting shade lies over them.
    page.m_waitingIcon = Shade(page, "Waiting");
    Spinner(*page.m_waitingIcon, "Spinner", At(0, 0, 160));
}

/// The shop's front over a few words, a row of its bundles and one button. Returns the front.
Image& LayOutAnnouncement(Parent page, const Words& title, const Words& text, std::string button,
                          const Words& caption, const MallCatalogue& catalogue) {
    Node& dialog = Dialog(page, title, {940, 1400}, {}).node;
    Glow(dialog, Top(0, 380, 640));
    Image& front = Picture(dialog, "mall/shop", Top(0, 380, 620, 480));
    Label(dialog, text, Body(), TopBand(730, 190, 80));
    Node& shelf = Grid(Well(dialog, "Shelf", TopBand(955, 220, 70)), "Bundles",
                       {.size = {180, 180}, .columns = 0, .gap = 12}, Fill(20));
    // The pictures are created without a sprite name, since the catalogue has already loaded the
    // icon and it can be set directly.
    for (const auto& bundle : catalogue.bundles)
        Picture(shelf, "Bundle", {}, At(0, 0, 180)).sprite = bundle.m_icon;
    InGameOnlyNote(dialog, TopBand(1108, 42, 60), Tone::Light);
    TextButton(dialog, std::move(button), caption, Hue::Green, Bottom(0, 165, 480, 140));
    return front;
}

}  // namespace

void AddMallPages(Node& pages) {
    // Lives until the end of this call, so the components built below must not keep references
    // into it.
    const MallCatalogue catalogue = MallCatalogue::Load();
    AddMall(pages, catalogue);
    LayOutAnnouncement(Page<TavrosiOLStoreUnlockEvent>(pages), "MENU_MALL_OPEN_TITLE", "MENU_MALL_OPEN_TEXT",
                       "EnterButton", "MENU_MALL_ENTER_TEXT", catalogue);
    // The returned front is kept so that the padlock can hang on it and move with it; the opening
    // announcement needs no such addition and ignores the result.
    Image& lockedFront = LayOutAnnouncement(Page<TavrosiOutletWithdrawAnn>(pages), "MENU_MALL_TITLE",
                                            "MENU_MALL_LOCKED_TEXT", "OkButton", "MB_OK", catalogue);
    Wiggle(Picture(lockedFront, "kit/lock", Bottom(0, 120, 170)));
}

}  // namespace vidovaro::content
