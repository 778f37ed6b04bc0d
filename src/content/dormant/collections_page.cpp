/*
 * Lays out the collections page: a banner with tabs, a scrolling list of package and skin rows, an
 * exchange board and an order panel. DeferredPage runs the layout when the page is first shown, so
 * adding the page builds none of this. The layout works from the outside in, and stores each
 * finished part in the handler or page field that will use it. The wallet's GameEntity keeps the
 * rows, while the page itself keeps the tabs and the order panel.
 */
#include "content/dormant/collections_page.h"

#include "content/dormant/deferred_page.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/redeem/redeem_parts.h"
#include "engine/graphics/canvas_group.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "prizes/dormant/collections/ui_pp_diamond_ex.h"
#include "prizes/dormant/collections/ui_pp_package_coin.h"
#include "prizes/dormant/collections/ui_pp_redeem_token.h"
#include "prizes/dormant/skins/skin_popups.h"
#include "prizes/dormant/skins/ui_pp_package_skin.h"
#include "prizes/redeem/video_stages.h"

namespace vidovaro::content {
namespace {

// Both kinds of row share one list: the two packages come first and the five skins follow.
constexpr int kPackages = 2;
constexpr int kSkins = 5;
constexpr int kDiamondOffers = 3;
// The banner is centred 100 below the header and is 190 high, so it ends at 195 and the list
// starts 5 lower. Move the two together.
constexpr float kListTop = kHeaderHeight + 200;
// The exchange board reaches 244 + 340 / 2 = 414 above the bottom edge, which leaves a gap of 10
// under the list.
constexpr float kListBottom = 424;

// Makes the parts that both kinds of row share, and names the node by kind and index, as in
// "Package1". LayOutItemRow fills the item's general fields, which PackageRow and SkinRow then
// read, so it has to run before they do.
template <class Item>
Item& Row(Node& list, std::string name, int index) {
    auto& item =
        Group(list, name + std::to_string(index), At(0, 0, kItemRowSize.x, kItemRowSize.y)).Add<Item>();
    item.m_index = index;
    LayOutItemRow(item, Wallet::Normal, "");
    return item;
}

// Hands the meter and its text over to the package's own fields. Each std::exchange also clears
// the general field, so code that works through the general fields no longer reaches these parts.
// The prize label is hidden, and serves only to find the parent for the new label.
UIPPPackageCoin& PackageRow(Node& list, int index) {
    auto& package = Row<UIPPPackageCoin>(list, "Package", index);
    // The package writes these parts of the row in formats of its own.
    Node& prize = std::exchange(package.m_prizeText, nullptr)->Owner().SetActive(false);
    package.m_extraText =
        Label(*prize.Parent(), "Contents", {}, Body(50).Left().OneLine().Colored(palette::kPurple),
              TopLeft(254, 42, 500, 112));
    package.m_extraText->bold = true;
    package.m_diaSlider = std::exchange(package.m_savingsMeter, nullptr);
    package.m_diaProgessText = std::exchange(package.m_savingsText, nullptr);
    return package;
}

// Covers the whole stage it is given. SkinRow passes the parent of the redeem holder, so the mark
// is the holder's sibling and either can be hidden without the other.
Node& OwnedMark(Node& stage) {
    Node& mark = Card(stage, "Owned", Fill(), CardTone::Gold);
    Picture(mark, "kit/tick", At(-200, 6, 90));
    Label(mark, "MENU_SKIN_OWNED_TEXT", Heading(52).OneLine(), At(40, 6, 360, 80));
    return mark;
}

// Unlike PackageRow, this shares the parts: m_skinNameText and m_prizeText point to one label, so
// a write through either field changes the same text. The same goes for the slider and the
// progress text.
UIPPPackageSkin& SkinRow(Node& list, int index) {
    auto& skin = Row<UIPPPackageSkin>(list, "Skin", index);
    skin.m_skinNameText = skin.m_prizeText;
    skin.m_puzzleSlider = skin.m_savingsMeter;
    skin.m_progessText = skin.m_savingsText;
    skin.m_targetText->SetText(Localised("MENU_SKIN_PRICE_TEXT"));
    skin.m_icon->Owner().SetScale(1.14f);

    // The name moves up to 26 so that the description fits beneath it at 72.
    Node& name = skin.m_skinNameText->Owner();
    TopLeft(254, 26, 500, 56).ApplyTo(name);
    skin.m_skinDescText =
        Label(*name.Parent(), "Description", {}, Body(30).Left().OneLine(), TopLeft(254, 72, 500, 40));
    skin.m_morePiecesButton =
        VideoButton(*skin.m_redeemHolder, "MorePiecesButton",
                    Verbatim(Localised("MENU_SKIN_MORE_FORMAT", UIPPGetMorePuzzle::kPieces)),
                    Right(410, 0, 240, 110))
            .node;
    skin.m_puzzleSlider->Owner().Parent()->Stretch({30, 44, 550, 44});
    skin.m_ownedMark = OwnedMark(*skin.m_redeemHolder->Parent());
    return skin;
}

// Puts the wallet handler and the GameEntity on one node. The emblem and the name belong to the
// entity but hang in the banner, so the wallet's CanvasGroup does not govern them.
void AddWallet(UIPPRedeemToken& page, Node& controls, Node& banner) {
    auto& wallet = Group(controls, "Wallet").Add<UIPPCoinWalletHandler>();
    auto& game = wallet.Owner().Add<GameEntity>();
    page.m_waletHandler = wallet;
    wallet.m_canvasGroup = wallet.Owner().Add<CanvasGroup>();
    wallet.m_game = game;
    game.m_emblem = Picture(banner, "Emblem", "", Left(100, 6, 140));
    game.m_nameText = Label(banner, "Name", {}, Heading(60).Left().OneLine(), Left(350, 8, 320, 90));

    Node& list = List(wallet, "Items", {kItemRowSize, 1, 12}, Column(1040, kListBottom, kListTop)).content;
    // The index starts from 0 again for the skins, so it identifies a row only together with its
    // kind.
    for (int index = 0; index < kPackages; ++index) game.m_nodes.emplace_back(PackageRow(list, index));
    for (int index = 0; index < kSkins; ++index) game.m_skinNodes.emplace_back(SkinRow(list, index));
}

// The tab and its selection frame both start hidden. The frame goes in before the icon, and so
// lies behind it.
GameEntityNode& CollectionTab(Node& tabs, Collection game) {
    auto& tab = Group(tabs, std::string(NameOf(game)), At(0, 0, 124)).SetActive(false).Add<GameEntityNode>();
    const ButtonParts button = PictureButton(tab, "GameEntityButton", "", Fill());
    tab.m_game = game;
    tab.m_selectedFrame =
        Picture(button.face, "Selected", "kit/highlight", Fill(-16)).Owner().SetActive(false);
    tab.m_icon = Picture(button.face, "Icon", "", Fill());
    return tab;
}

// Ids 0, 1 and 2 give x = -320, 0 and 320. Cards 304 wide then stand 16 apart.
void AddDiamondOffer(Node& board, int id) {
    Node& card =
        Card(board, "Offer" + std::to_string(id), Bottom(static_cast<float>(id - 1) * 320, 124, 304, 214));
    auto& offer = card.Add<UIPPDiamondEx>();
    offer.m_id = id;
    offer.m_diamondText = Label(card, "Diamonds", {}, Heading(62).OneLine(), Top(0, 52, 260, 84));
    // The button has the same name on each card, so m_id on the card is what tells the offers
    // apart.
    offer.m_goldText = TextButton(card, "PPDiamondExButton", {}, Hue::Green, Bottom(0, 70, 260, 96)).label;
}

void AddExchange(Node& controls) {
    Node& board = Well(controls, "Exchange", Bottom(0, 244, 1000, 340), Tone::Dark);
    CashCounter(board, "Gold", Currency::Gold, Top(-310, 56, 270, 76));
    CashCounter(board, "Diamonds", Currency::Diamond, Top(335, 56, 270, 76));
    Label(board, "MENU_TOKEN_EXCHANGE_TEXT", Heading(36).OneLine(), Top(-6, 56, 310, 56));
    for (int id = 0; id < kDiamondOffers; ++id) AddDiamondOffer(board, id);
}

UIPPOrderRequestHandler& OrderPanel(Parent page) {
    Node& shade = Shade(page, "OrderPanel").SetActive(false);
    Node& dialog = Dialog(shade, "MENU_SENDREVIEW_TITLE", {980, 700}, "OrderRequestExitButton").node;
    auto& panel = shade.Add<UIPPOrderRequestHandler>();
    panel.m_ppItem = Picture(dialog, "Item", "", Top(-190, 275, 240));
    panel.m_valueText = Label(dialog, "Value", {}, Body(72), Top(170, 275, 420, 200));
    Node& well = Well(dialog, "Stage", Bottom(0, 185, 860, 150));
    LayOutVideoCount(panel, well, 310);
    return panel;
}

// The order panel, the request dialog and the toast are added to the page after "Controls" and not
// inside it. They therefore lie over the controls, and m_underUI can fade or block the controls
// without touching them.
void LayOutCollections(UIPPRedeemToken& page) {
    Node& controls = Group(page, "Controls");
    page.m_underUI = controls.Add<CanvasGroup>();
    Node& banner = Card(controls, "Collection", Top(0, kHeaderHeight + 100, 1000, 190), CardTone::Purple);
    Node& tabs =
        Grid(banner, "Tabs", {{124, 124}, GameEntity::TokenList::kSlots, 30}, Right(254, 6, 440, 124));
    // Makes a tab for each entry of m_gameAssets, while kSlots only sets the columns of the grid.
    for (const TokenAssets& assets : GameResources::I().m_gameAssets) {
        page.m_gameEntityNodes.emplace_back(CollectionTab(tabs, assets.m_game));
    }
    AddWallet(page, controls, banner);
    AddExchange(controls);
    InGameOnlyNote(controls, Bottom(0, 38, 1000, 50));
    Header(controls, "MENU_COLLECTIONS_TITLE", "WalletExitButton");

    page.m_orderRequestHandler = OrderPanel(page);
    AddRequestDialog(page);
    page.m_popUpBar = PageToast(page, OverHeader());
    // Over the banner, where it hides no step of an order.
    Top(0, kHeaderHeight + 430).ApplyTo(page.m_popUpBar->Owner());
}

}  // namespace

void AddCollectionsPage(Node& pages) {
    DeferredPage(pages, Backing::Backdrop, LayOutCollections);
}

}  // namespace vidovaro::content
