/*
 * Builds the attack page and the page that lists attackers. The attack page hangs its levers,
 * indicator and stop button on one console that slides with the page, while the bonus banner stays
 * outside it. The record page creates no rows itself: it keeps the list's content node and the
 * function BuildAttackerRow, with which a row can be made for each entry. Parts that the game
 * changes later are stored in the fields of the page or row.
 */
#include "content/kit/kit.h"
#include "content/village/name_bar.h"
#include "content/village/village_pages.h"
#include "game/attack/attack_recording_node.h"
#include "game/attack/switch_hand.h"
#include "game/attack/ui_attack.h"
#include "game/attack/ui_attack_recording.h"

namespace vidovaro::content {

namespace {

constexpr float kLeverSpacing = 160;
// Used both for the card of a row and for the cell size of the list, so the two cannot drift
// apart.
constexpr Vec2 kRowSize{800, 150};

// Both positions of the lever are built on the same spot and stored separately, so a change of
// state is a matter of which one is shown. The sprite name is put together from a stem and an
// ending, for example "attack/lever_double" + "_up".
SwitchHand& AddLever(Node& console, float x, bool isDouble) {
    const std::string sprite = isDouble ? "attack/lever_double" : "attack/lever";
    auto& lever = Group(console, "Lever", Top(x, 322)).Add<SwitchHand>();
    lever.m_doubleBonus = isDouble;
    lever.m_upHand = Picture(lever, "Up", sprite + "_up", At(0, 0)).Owner();
    lever.m_downHand = Picture(lever, "Down", sprite + "_down", At(0, 0)).Owner();
    return lever;
}

/// Returns the plunger, which sinks into its collar.
Node& AddStopButton(Node& console) {
    Node& button = Group(console, "StopButton", Bottom(0, 150, 400, 290));
    // The outer node takes the touch, so the touch area stays still while the plunger moves inside
    // it.
    Clickable(button);
    Node& plunger = Group(button, "Plunger", At(0, 0));
    Picture(plunger, "attack/stop_button", At(0, 40));
    Label(plunger, "MENU_STOP_TEXT", Heading(72).OneLine(), At(0, 90, 260, 96));
    // Added after the plunger so that it lies in front and hides the part that sinks.
    Picture(button, "attack/stop_collar", At(0, -86));
    return plunger;
}

Node& AddBonusBanner(Parent page) {
    // The outer node carries the position on the screen. The bar itself rests at (0, 0), so it can
    // be moved or scaled without knowing where on the page it belongs.
    Node& banner = Group(Group(page, "BonusPlace", Bottom(0, 1250)), "BonusBar", At(0, 0));
    Glow(banner, At(0, 0, 760));
    Picture(banner, "village/result_banner", At(0, 0));
    Label(banner, "MENU_DOUBLE_BONUS_TEXT", Amount(84), At(0, 13, 660, 124));
    return banner;
}

// The flag, name and price begin blank, so a new row has to be filled with an entry's data through
// the row's fields.
Node& BuildAttackerRow(Node& list) {
    Node& card = Card(list, "Attacker", At(0, 0, kRowSize.x, kRowSize.y));
    auto& row = card.Add<AttackRecordingNode>();
    row.m_flagIcon = Picture(card, "Flag", "", Left(88, 4, 116, 86));
    row.m_nameText = Label(card, "NameText", {}, Body(48).Left().OneLine(), Left(320, 30, 310, 62));
    ComputerTag(card, Left(320, -26, 310, 42));

    // The button gets no text of its own, because its face carries two lines: the caption above,
    // and the coin with the price below.
    const auto revenge = TextButton(card, "AttackBackButton", {}, Hue::Purple, Right(164, 4, 290, 120));
    Label(revenge.face, "MENU_REVENGE_TEXT", Heading(34).OneLine(), At(0, 28, 250, 44));
    Picture(revenge.face, "icons/coin", At(-92, -12, 44));
    row.m_priceText = Label(revenge.face, "PriceText", {}, Amount(38), At(24, -12, 180, 50));
    row.m_button = revenge.button;
    return card;
}

}  // namespace

void AddAttackPage(Node& pages) {
    auto& page = Page<UIAttack>(pages, Backing::None);
    Node& console = Picture(page, "Console", "attack/console", Bottom(0, 400)).Owner();
    SlideWithPage(console, {0, -900});

    // The values of i from -2 to 2 give x = -320, -160, 0, 160 and 320, so m_switchHands runs from
    // left to right. Only the middle lever, where i is 0, is the double one.
    for (int i = -2; i <= 2; ++i)
        page.m_switchHands.emplace_back(AddLever(console, static_cast<float>(i) * kLeverSpacing, i == 0));
    Image& marker = Picture(console, "DoubleMarker", "attack/bonus_badge", Top(66, 226, 88));
    Label(marker, Verbatim("x2"), Heading(40).OneLine(), Fill());
    page.m_x2RectTM = marker.Owner();
    page.m_indicator = Picture(console, "Indicator", "attack/indicator", Top(0, 132)).Owner();
    page.m_stopButtonRect = AddStopButton(console);

    Plate(console, "Hint", "MENU_ATTACK_HINT_TEXT", Top(0, 4, 700, 70));
    page.m_cancelButton = CloseButton(console, "CancelUpgradeButton", TopRight(30, 24, 110)).node;
    // Attached to the page, not to the console, so it does not slide along with it.
    page.m_bonusBarRect = AddBonusBanner(page);
}

void AddAttackRecordPage(Node& pages) {
    auto& page = Page<UIAttackRecording>(pages);
    Node& dialog = Dialog(page, "MENU_ATTACK_RECORD_TITLE", {960, 1300}).node;
    Label(dialog, "MENU_ATTACK_RECORD_TEXT", Body(36), Top(0, 176, 820, 100));
    Node& well = Well(dialog, "Well", Fill(60, 84, 60, 244));
    page.m_listHolder = List(well, "Attackers", {kRowSize}, Fill(10)).content;
    // The function itself is stored, not the result of a call, so no row exists yet.
    page.m_nodeTemplate = BuildAttackerRow;
}

}  // namespace vidovaro::content
