/*
 * Builds the wallet panels and the withdraw view from the same parts. EmptyPanel lays out the
 * balance, ticker, note and an empty list, and wires them to the panel's handler. WalletPanel then
 * adds a row for each prize of the currency, while AddWithdrawView sets the panel beneath a header
 * and fills its list with the next withdrawal and a first row for those in progress. Panel and
 * view both start hidden.
 */
#include "content/kit/kit.h"
#include "content/redeem/redeem_parts.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip_rect.h"
#include "framework/feedback/inform_scroll_text.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/wallet/wallet_handler.h"
#include "prizes/wallet/withdraw_handler.h"
#include "prizes/wallet/withdraw_page.h"

namespace vidovaro::content {
namespace {

// Leaves room below the header for the balance card, 180 high, and the ticker, 72 high, which is
// placed from this line.
constexpr float kListTop = kHeaderHeight + 290;
constexpr float kListBottom = 84;

/// Bigger prizes get bigger heaps.
std::string PrizeArt(const Prize& prize, int id) {
    // The heap goes by the position in the prize list, not by the amount, so the list has to run
    // from small to large. Id 0 gives heap 1, id 1 heap 2, and id 2 and all later ones heap 3.
    constexpr int kBiggest = 3;
    return std::string(prize.coins > 0 ? "prizes/coins_" : "prizes/chips_") +
           std::to_string(std::min(id + 1, kBiggest));
}

UIPPPackage& ItemRow(Node& list, std::string name, Wallet wallet, std::string_view icon, std::string button) {
    auto& item = Group(list, std::move(name), At(0, 0, kItemRowSize.x, kItemRowSize.y)).Add<UIPPPackage>();
    LayOutItemRow(item, wallet, icon, std::move(button));
    return item;
}

struct PanelParts {
    UIPPWalletHandler& panel;
    Node& list;
};

PanelParts EmptyPanel(Parent parent, std::string name, Currency currency) {
    auto& panel = Group(parent, std::move(name)).SetActive(false).Add<UIPPWalletHandler>();
    panel.m_currency = currency;
    panel.m_canvasGroup = panel.Owner().Add<CanvasGroup>();

    Node& balance = Card(panel, "Balance", Top(0, kHeaderHeight + 100, 1000, 180), CardTone::Purple);
    Picture(balance, currency == Currency::Pearl ? "popups/pearl_pile" : "popups/amber_pile",
            Left(130, 10, 210, 160));
    panel.m_walletText =
        Label(balance, "WalletText", {}, Heading(44).Left().OneLine(), Left(440, 6, 380, 70));
    panel.m_cashText = Label(balance, "CashText", {}, Amount(88).Right(), Right(205, 6, 330, 120));
    panel.m_ticker = Ticker(panel, Top(0, kListTop - 50, 1000, 72));
    panel.m_tickerBar = panel.m_ticker->Owner();
    InGameOnlyNote(panel, Bottom(0, kListBottom / 2, 1000, 50));
    return {panel, List(panel, "Items", {kItemRowSize, 1, 12}, Column(1040, kListBottom, kListTop)).content};
}

// The handler's type is what sets the wallets apart: Puzzle has its own, and every other wallet
// gets the lottery one.
WithdrawHandler& AddWithdrawHandler(Node& view, Wallet wallet) {
    if (wallet == Wallet::Puzzle) return view.Add<TavrosiPuzzleWithdrawHandler>();
    return view.Add<TavrosiPPLotteryWithdrawHandler>();
}

}  // namespace

InformScrollText& Ticker(Parent parent, const Place& place) {
    Node& bar = Well(parent, "Ticker", place, Tone::Dark);
    Node& window = Group(bar, "Window", Fill(16, 6, 16, 6));
    // The clip is on the inner window, not on the bar, so a line is cut off before it reaches the
    // bar's edges.
    window.Add<ClipRect>();
    auto& ticker = bar.Add<InformScrollText>();
    ticker.m_text = Label(window, "TickerText", {}, Note(34).OneLine(), At(0, 0, 940, 56));
    ticker.m_mainBar = bar;
    return ticker;
}

void InGameOnlyNote(Parent parent, const Place& place, Tone ground) {
    Label(parent, "InGameOnly", "MENU_IN_GAME_ONLY_TEXT",
          ground == Tone::Dark ? Note(32) : Body(30).OneLine(), place);
}

UIPPWalletHandler& WalletPanel(Parent parent, std::string name, Currency currency) {
    const auto [panel, list] = EmptyPanel(parent, std::move(name), currency);
    for (int id = 0; const Prize& prize : PrizeTable::I().prizes.at(currency)) {
        UIPPPackage& item =
            ItemRow(list, "Item" + std::to_string(id), Wallet::Normal, PrizeArt(prize, id), "PPRedeemButton");
        // The increment comes last because the row's name and picture use the same id. Rows join
        // m_pps in that order too, so an item's id is its place among the prizes.
        item.m_id = id++;
        item.m_currency = currency;
        panel.m_pps.emplace_back(item);
    }
    return panel;
}

void AddWithdrawView(WithdrawPage& page, Wallet wallet, const char* titleKey) {
    WithdrawHandler& view = AddWithdrawHandler(Group(page, "Wallet").SetActive(false), wallet);
    page.m_withdrawHandler = view;
    Image& ground = Picture(view, "Ground", "kit/backdrop", Fill());
    ground.mode = ImageMode::Simple;
    // Lets the backdrop take touches, so that they do not reach what lies behind the view.
    ground.raycastTarget = true;
    Node& controls = Group(view, "Controls");
    // The group sits on the controls and not on the view, so fading it leaves the backdrop as it
    // is.
    view.m_canvasGroup = controls.Add<CanvasGroup>();

    const auto [panel, list] = EmptyPanel(controls, "Panel", Currency::Pearl);
    view.m_walletHandler = panel;
    view.m_packageNode = ItemRow(list, "NextWithdrawal", wallet, "prizes/coins_2", "PPWithdrawButton");
    // Kept by the panel to make more rows after this function has returned, hence the capture of
    // wallet by value. A row comes out hidden, and whoever asks for one has to show it.
    panel.m_rowPrefab = [wallet](Node& parent) -> Node& {
        return ItemRow(parent, "Withdrawal", wallet, "prizes/coins_1", "PPRedeemButton")
            .Owner()
            .SetActive(false);
    };
    // One row is made at once with the same function, so it matches later ones. The NextWithdrawal
    // row stays out of m_pps and is reached through m_packageNode.
    panel.m_pps.emplace_back(panel.m_rowPrefab(list).Get<UIPPPackage>());
    Header(controls, titleKey, "WalletExitButton");
}

}  // namespace vidovaro::content
