/*
 * Builds the bar that names a village, with its flag, owner, coins and a rename button, and a news
 * strip beneath it. BuildNameBar creates one TerritoryNameBar and passes it through the helpers,
 * which fill in its fields. The owner decides two things only: whether the computer tag is added
 * and whether the rename button is active.
 */
#include "content/village/name_bar.h"

#include "content/kit/kit.h"
#include "engine/graphics/canvas.h"
#include "game/hud/coin_text.h"
#include "game/village/territory_name_bar.h"

namespace vidovaro::content {

namespace {

/// Above the flying chest and the bomb's streak, which pass through the strip's band, and beneath every page.
constexpr int kNewsOrder = -4;

CoinText& AddCoins(Node& plate) {
    const CounterParts counter = Counter(plate, "Coins", "icons/coin", Right(168, 4, 250, 62));
    auto& coins = counter.node.Add<CoinText>();
    coins.m_text = counter.label;
    // The holder is the number's own node, not the whole counter.
    coins.m_holder = counter.label.Owner();
    return coins;
}

void AddInfoStrip(TerritoryNameBar& nameBar, Node& bar) {
    Node& strip = Picture(bar, "InfoBar", "village/strip", At(0, -150, 760, 150)).Owner();
    nameBar.m_infoText = Label(strip, "InfoText", {}, Body(40).Colored(kWhite), Fill(36, 20, 36, 20));
    nameBar.m_infoText->outlineWidth = 1;
    // With its own canvas, the strip is sorted apart from the bar it hangs on.
    strip.Add<Canvas>(kNewsOrder);
    // Hidden from the start; the label and canvas are already in place when it is first shown.
    nameBar.m_infoBar = strip.SetActive(false);
}

}  // namespace

void ComputerTag(Parent parent, const Place& place) {
    Image& tag = Shape(parent, "ComputerTag", palette::kPurple, place);
    Label(tag, "MENU_COMPUTER_TEXT", Body(30).Colored(kWhite).OneLine(), Fill(8, 0, 8, 0));
}

TerritoryNameBar& BuildNameBar(Node& view, VillageOwner owner) {
    Node& bar = Group(view, "NameBar", Top(0, 306, 1080, 142));
    auto& nameBar = bar.Add<TerritoryNameBar>();
    nameBar.m_bar = bar;

    Node& plate = Picture(bar, "Plate", "village/name_plate", At(0, 0, 740, 142)).Owner();
    nameBar.m_holder = plate;
    nameBar.m_avatarImage = Picture(plate, "Flag", "flags/home", Left(84, 6, 100, 74));
    nameBar.m_nameText = Label(plate, "NameText", {}, Body(40).Left(), Left(280, 6, 272, 92));
    // The name is not held to one line, so tight line spacing and a low minimum size help a long
    // one fit into 272 by 92.
    nameBar.m_nameText->lineSpacing = 0.85f;
    nameBar.m_nameText->minFontSize = 10;
    nameBar.m_coinText = AddCoins(plate);
    if (owner == VillageOwner::Computer) ComputerTag(plate, Bottom(0, 6, 330, 44));

    const ButtonParts rename = PictureButton(plate, "ChangeNameButton", "village/rename", Right(6, -34, 76));
    // The button exists for both owners, so m_changeNameButton is set in either case; for an
    // opponent it is merely inactive.
    rename.node.SetActive(owner == VillageOwner::Player);
    // The handler keeps a reference to the component, so the button must not outlive it. It sits
    // in the tree beneath the component's node.
    rename.button.onClick = [&nameBar] { nameBar.OnChangeNameClicked(); };
    nameBar.m_changeNameButton = rename.button;

    AddInfoStrip(nameBar, bar);
    return nameBar;
}

}  // namespace vidovaro::content
