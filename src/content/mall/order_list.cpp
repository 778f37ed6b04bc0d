/*
 * Builds the dialog of mall orders, with one row for each catalogue bundle. A row pairs a stage
 * track with four state widgets that share one panel, and the row's component gets them through
 * m_track and m_processStates. The panel has to exist before a state is added, because AddState
 * looks it up by name. Rows join the handler's m_items in catalogue order.
 */
#include "content/mall/order_list.h"

#include "content/kit/kit.h"
#include "content/mall/catalogue.h"
#include "content/redeem/redeem_parts.h"
#include "content/redeem/stage_track.h"
#include "engine/graphics/canvas_group.h"
#include "framework/localisation/localizer.h"
#include "game/hud/coin_text.h"
#include "game/hud/count_texts.h"
#include "prizes/mall/item_lists.h"
#include "prizes/mall/item_rows.h"
#include "prizes/mall/state_widgets.h"

namespace vidovaro::content {
namespace {

// The height leaves little to spare. The State panel is centred 170 from the bottom and 270 high,
// so it reaches up to 305; the track is centred 238 from the top and 124 high, so it ends at 300,
// which is 310 from the bottom. That leaves a gap of 5.
constexpr Vec2 kRowSize{880, 610};

// Creates the state's node under the row's "State" panel and appends its widget to
// m_processStates, so the order of the calls is the order of the states. The result of FindChild
// is dereferenced at once, so the panel must come first and its name must match the one in
// AddStates.
template <class Widget>
Widget& AddState(TavrosiOLMallProcessItem& row, std::string name) {
    auto& widget = Group(*row.Owner().FindChild("State"), std::move(name)).Add<Widget>();
    row.m_processStates.emplace_back(widget);
    return widget;
}

void LayOutFreight(TavrosiOLMallPayFreight& freight) {
    freight.m_requirementText = Label(freight, "RequirementText", {}, Heading(34), TopBand(56, 88, 70));
    const MeterParts meter = Meter(freight, "Videos", Left(290, -22, 400, 58), MeterTone::Blue);
    Picture(meter, "kit/video", Left(-14, 0, 84));
    freight.m_meter = meter.fill;
    freight.m_videoProgressText = meter.label;
    const LabelledButtonParts pay =
        TextButton(freight, "MallPayFreightButton", {}, Hue::Gold, Right(166, -24, 280, 100));
    // The list is positional, with the coin at 0 and the coupon at 1. A text that picks its symbol
    // by index depends on this order.
    pay.label.sprites = {Sprite::Load("icons/coin"), Sprite::Load("icons/coupon")};
    freight.m_couponPriceText = pay.label;
    // The price keeps clear of the lock in the button's corner.
    pay.label.Owner().Stretch({20, 18, 54, 4});
    freight.m_shortMark = ShortMark(pay.face);
    Label(freight, "MENU_MALL_ANY_VIDEO_TEXT", Note(30).OneLine(), BottomBand(34, 40, 24));
}

/// A picture that wiggles, with the state's text beside it.
Text& Illustrated(Parent widget, std::string_view sprite) {
    Glow(widget, Left(140, 0, 250));
    Wiggle(Picture(widget, sprite, Left(140, 0, 220)));
    return Label(widget, "RequirementText", {}, Heading(36), Fill(280, 20, 26, 20));
}

void AddStates(TavrosiOLMallProcessItem& row, const MallCatalogue& catalogue) {
    // Has to precede the AddState calls below, which attach their nodes to this panel.
    Well(row, "State", BottomBand(170, 270, 26), Tone::Dark);
    LayOutFreight(AddState<TavrosiOLMallPayFreight>(row, "Freight"));

    auto& pending = AddState<TavrosiOLMallPending>(row, "Pending");
    // The order form and the caption of the packing step take the same value from the catalogue,
    // so the wait is stated alike in the three places.
    pending.m_pendingTime = catalogue.pendingTime;
    pending.m_requirementText = Illustrated(pending, "mall/parcel");

    auto& delivering = AddState<TavrosiOLMallInDelivering>(row, "Delivering");
    delivering.m_time = catalogue.deliveryTime;
    delivering.m_requirementText = Illustrated(delivering, "mall/van");

    auto& delivered = AddState<TavrosiOLMallDelivered>(row, "Delivered");
    delivered.m_requirementText = Illustrated(delivered, "mall/parcel_open");
    delivered.m_requirementText->wrap = false;
    PopIn(delivered);
}

std::vector<StepLook> Steps(const MallCatalogue& catalogue) {
    using enum MallOrderState;
    // Step numbers come from the row's own class instead of being written out here, so the track
    // follows if the mapping from state to step changes.
    const auto step = TavrosiOLMallProcessItem::StepOf;
    return {
        {step(PayFreight), "kit/video", Localised("MENU_MALL_STEP_FREIGHT_TEXT")},
        {step(Pending), "kit/clock", Localised("MENU_MALL_STEP_PACK_FORMAT", catalogue.pendingTime.count())},
        {step(InDelivering), "kit/next",
         Localised("MENU_MALL_STEP_DRIVE_FORMAT", catalogue.deliveryTime.count())},
        {step(Delivered), "icons/gift", Localised("MENU_MALL_STEP_YOURS_TEXT")}};
}

TavrosiOLMallProcessItem& OrderRow(Node& list, const std::string& name, const MallCatalogue& catalogue) {
    auto& row = Card(list, "Order", At(0, 0, kRowSize.x, kRowSize.y)).Add<TavrosiOLMallProcessItem>();
    row.m_icon = Picture(row, "Bundle", {}, TopLeft(116, 92, 170));
    // The name was localised when the catalogue was loaded, so it goes in as Verbatim text; passed
    // as a key it would be looked up a second time.
    Label(row, Verbatim(name), Body(50).Colored(palette::kPurple).Left().OneLine(),
          TopLeft(530, 60, 620, 64));
    row.m_goodsText = Label(row, "GoodsText", {}, Body(38).Left().OneLine(), TopLeft(530, 124, 620, 54));
    row.m_track = AddStageTrack(row, Steps(catalogue), TopBand(238, 124, 20));
    AddStates(row, catalogue);
    return row;
}

/// What the freight can be paid from.
void AddPurse(Node& dialog) {
    const CounterParts coins = Counter(dialog, "Coins", "icons/coin", Top(0, 180, 400, 84));
    coins.node.Add<CoinText>().m_text = coins.label;
    const CounterParts coupons = Counter(dialog, "Coupons", "icons/coupon", Top(345, 180, 200, 84));
    // Sits on the dialog and not on the counter it receives as m_holder, so switching the holder
    // off does not switch off the component's own node. The coin text above has no holder and sits
    // on its counter.
    auto& count = dialog.Add<TavrosiCouponText>();
    count.m_text = coupons.label;
    count.m_holder = coupons.node;
}

Node& EmptyNote(Node& dialog) {
    Node& note = Group(dialog, "Empty");
    Picture(note, "mall/van", At(0, 90, 480));
    Label(note, "MENU_MALL_NO_ORDERS_TEXT", Heading(44), At(0, -200, 800, 130));
    return note;
}

}  // namespace

TavrosiOLDeliverHandler& OrderList(Parent page, const MallCatalogue& catalogue) {
    auto& orders = Shade(page, "Orders").Add<TavrosiOLDeliverHandler>();
    orders.m_canvasGroup = orders.Owner().Add<CanvasGroup>();
    // Low enough that its ribbon stays below a toast over the mall's header.
    Node& dialog =
        Dialog(orders, "MENU_MALL_ORDERS_TEXT", {1000, 1400}, "DeliverBackButton", Tone::Dark).node;
    AddPurse(dialog);
    orders.m_emptyNote = EmptyNote(dialog);
    Node& list = List(dialog, "List", {.size = kRowSize}, Fill(50, 76, 50, 244)).content;
    // Rows are made up front for the whole catalogue, not as orders arrive, so their number is
    // fixed once the dialog is built.
    for (const auto& bundle : catalogue.bundles)
        orders.m_items.emplace_back(OrderRow(list, bundle.m_name, catalogue));
    return orders;
}

}  // namespace vidovaro::content
