/*
 * Supplies the buttons and counters that several pages share, so that they line up and look alike.
 * SideColumn makes a grid and SideButton fills it with MenuButtons of one fixed size, while
 * FramedCounter and OnlyInCashOutMode work under any parent.
 */
#include "content/hud/menu_button.h"

#include "content/kit/kit.h"
#include "prizes/counters/pp_switch.h"

namespace vidovaro::content {
namespace {

constexpr float kButtonSize = 124;
constexpr float kButtonGap = 26;
constexpr float kColumnTop = 372;
// Five buttons with their gaps: 5 * (124 + 26) = 750.
constexpr float kColumnHeight = 5 * (kButtonSize + kButtonGap);
constexpr float kColumnInset = 86;

}  // namespace

Place CoinCounterPlace() {
    return Top(-262, kFirstRow, 460, 84);
}

LabelledButtonParts MenuButton(Parent parent, std::string name, std::string_view icon, const Words& caption,
                               const Place& place) {
    const ButtonParts parts = PictureButton(parent, std::move(name), "menu/plate", place);
    Picture(parts.face, "Icon", icon, At(0, place.size.y * 0.07f, place.size.y * 0.8f));
    // The lower limit of 30 keeps small captions readable. It holds for side buttons, where 124 *
    // 0.23 is 28.5, and gives way above a height of about 130.
    Text& label = Label(parts.face, "Caption", caption,
                        Heading(std::max(30.0f, place.size.y * 0.23f)).OneLine(), BottomBand(4, 48, -20));
    return {parts.node, parts.button, parts.face, label};
}

Node& SideColumn(Parent page, Side side) {
    const auto corner = side == Side::Left ? TopLeft : TopRight;
    // Places go by their centre, so half the height is added to the top: 372 + 375 = 747.
    return Grid(page, "SideButtons", {.size = Vec2{kButtonSize}, .gap = kButtonGap},
                corner(kColumnInset, kColumnTop + kColumnHeight / 2, kButtonSize, kColumnHeight));
}

LabelledButtonParts SideButton(Parent column, std::string name, std::string_view icon, const Words& caption) {
    // The position is left at zero because the column's grid sets it.
    return MenuButton(column, std::move(name), icon, caption, At(0, 0, kButtonSize));
}

CounterParts FramedCounter(Parent parent, std::string name, std::string_view icon, const Place& place) {
    Node& node = Picture(parent, std::move(name), "hud/counter", place).Owner();
    Text& label = Label(node, "Amount", {}, Heading(46).OneLine(), Fill(70, 10, 30, 10));
    return {node, label, Picture(node, "Icon", icon, Left(14, 2, 104))};
}

void OnlyInCashOutMode(Parent part) {
    // The handler goes on the parent, so that it is not switched off along with the part it hides.
    // The part must therefore have a parent.
    part->Parent()->Add<PPHandler>().m_holder = *part;
}

}  // namespace vidovaro::content
