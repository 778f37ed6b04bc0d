/*
 * Builds the board on which a building is upgraded, and the upgrade page that uses it.
 * LayOutUpgradeBoard works on the base class of the page: it creates the building resources, the
 * level cards, the step bar and the buttons, and returns the nodes a caller needs. AddUpgradePage
 * then adds what is its own, namely the slide, the fix button and the note for a finished village.
 */
#include "content/kit/kit.h"
#include "content/village/upgrade_board.h"
#include "content/village/village_pages.h"
#include "content/village/village_resources.h"
#include "framework/animation/mov_on_enable.h"
#include "game/upgrade/ui_upgrade.h"
#include "game/upgrade/upgrade_widgets.h"
#include "game/village/building_resources.h"

namespace vidovaro::content {

namespace {

/// Where the item `index` of five lies in a centred row.
float InRow(int index, float spacing) {
    // Index 2 is the centre. With a spacing of 190, the indices 0 to 4 give -380, -190, 0, 190 and
    // 380; a row of any other length would lie off centre.
    return static_cast<float>(index - 2) * spacing;
}

UIUpgradeLevelNode& AddLevelCard(Node& board, int level) {
    Image& card = Picture(board, "Level", "kit/card", Top(InRow(level, 190), 240, 184, 280));
    auto& row = card.Owner().Add<UIUpgradeLevelNode>();
    // Counts from zero and equals the card's place in m_levelNodes.
    row.m_index = level;
    row.m_barImage = card;
    // Loaded in advance, so the card can turn gold by swapping the sprite of m_barImage.
    row.m_barDoneSprite = Sprite::Load("kit/card_gold");
    row.m_iconImage = Picture(card, "Icon", "", Top(0, 96, 168, 146));
    row.m_descText = Label(card, "DescText", {}, Body(30), Bottom(0, 64, 164, 78));
    row.m_levelNumberText = Badge(card, "Number", {}, TopLeft(24, 20, 56)).label;
    // The lock and the tick are both created here, and the component holds each of them so that
    // they can be shown or hidden apart.
    row.m_lockedIcon = Picture(card, "kit/lock", Top(0, 124, 76)).Owner();
    row.m_tickIcon = Picture(card, "kit/tick", TopRight(32, 26, 64)).Owner();
    return row;
}

Text& AddLevelNumber(Node& bar, std::string name, float x) {
    Image& medal = Picture(bar, std::move(name), "village/medallion", At(x, 0, 116));
    return Label(medal, "Number", {}, Heading(60).OneLine(), Fill());
}

UpgradeSlideBarHandler& AddStepBar(Node& board) {
    Node& node = Plate(board, "Steps", {}, Top(0, 460, 780, 96)).node;
    auto& bar = node.Add<UpgradeSlideBarHandler>();
    bar.m_currLevelText = AddLevelNumber(node, "CurrentLevel", -380);
    bar.m_nextLevelText = AddLevelNumber(node, "NextLevel", 380);
    // The star is a child of its socket, and only the star is stored, so a step not yet taken
    // still shows the empty socket.
    for (int step = 0; step < BuildingHandler::kStepsPerLevel; ++step) {
        Image& socket = Picture(node, "Socket", "kit/star_socket", At(InRow(step, 124), 2, 88));
        socket.color = palette::kPurple;
        bar.m_starSteps.emplace_back(PopIn(Picture(socket, "Star", "icons/star", At(0, 0, 108))).Owner());
    }
    return bar;
}

LabelledButtonParts AddPriceButton(Node& board, std::string name, Hue hue) {
    // The place is fixed here, so every price button on a board lands on the same spot.
    const auto button = TextButton(board, std::move(name), {}, hue, Bottom(0, 150, 520, 160), "icons/coin");
    button.label.fontSize = 56;
    button.label.lineSpacing = 0.92f;
    return button;
}

}  // namespace

UpgradeBoard LayOutUpgradeBoard(UpgradePageBase& page) {
    page.m_rsManager = BuildBuildingResources(page.Owner());
    Node& board = Panel(page, "Board", Bottom(0, 386, 1050, 760));
    Ribbon(board, "MENU_BUILD_TITLE", Top(0, 20, 620, 130));
    // The cards are added in order of level, which keeps the index in m_levelNodes equal to the
    // level counted from zero.
    for (int level = 0; level < BuildingHandler::kLevelsPerBuilding; ++level)
        page.m_levelNodes.emplace_back(AddLevelCard(board, level));
    page.m_upgradeSlideBar = AddStepBar(board);

    const auto upgrade = AddPriceButton(board, "UpgradeButton", Hue::Green);
    page.m_upgradePriceText = upgrade.label;
    // Not stored in a field, so it can be found only by its name.
    CloseButton(board, "CancelUpgradeButton", TopRight(50, 24, 110));
    // Both members are references into the page's tree, so the result is valid only as long as
    // those nodes exist.
    return {board, upgrade.node};
}

void AddUpgradePage(Node& pages) {
    auto& page = Page<UIUpgrade>(pages, Backing::None);
    const UpgradeBoard board = LayOutUpgradeBoard(page);
    page.m_upgradeButton = board.upgradeButton;
    // The top of the board lies 386 + 380 = 766 above the bottom of the screen, so an offset of
    // -900 moves it out of sight.
    page.m_moveHelper = SlideIn(board, {0, -900});

    // This button covers the upgrade button exactly, and the note below overlaps both, so one of
    // the three at a time can be read.
    const auto fix = AddPriceButton(board.node, "FixButton", Hue::Gold);
    page.m_fixButton = fix.node;
    page.m_fixPriceText = fix.label;
    page.m_finishedNote =
        Label(board, "FinishedNote", "MENU_VILLAGE_DONE_TEXT", Body(54), Bottom(0, 220, 860, 220)).Owner();
}

}  // namespace vidovaro::content
