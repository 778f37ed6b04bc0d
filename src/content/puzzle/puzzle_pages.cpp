/*
 * Builds the three pages of the puzzle: the board with its payout and the ways to get pieces, the
 * wallet for the withdrawal, and the announcement in which a piece flies to a button. The board
 * page first takes its price and payout from the tuning data, because the labels laid out after
 * that print them. Widgets reach their page or handler through `m_` fields. AddPuzzleButton makes
 * the button for the top bar and for the announcement alike, so the piece lands on the same button
 * that the player knows.
 */
#include "content/puzzle/puzzle_pages.h"

#include <nlohmann/json.hpp>

#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/redeem/redeem_parts.h"
#include "engine/core/settings.h"
#include "framework/animation/idle_motions.h"
#include "framework/localisation/localizer.h"
#include "game/hud/coin_formats.h"
#include "prizes/puzzle/collect_puzzle_page.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/piece_effects.h"
#include "prizes/puzzle/puzzle_board.h"
#include "prizes/puzzle/puzzle_redeem_page.h"
#include "prizes/redeem/prize.h"
#include "prizes/wallet/withdraw_handler.h"

namespace vidovaro::content {
namespace {

using Board = TavrosiPuzzleBoardHandler;

constexpr float kPieceSize = 144;
constexpr float kBoardSize = kPieceSize * Board::BOARD_SIZE;
/// A cover has room around its square for the knobs.
constexpr float kCoverSize = kPieceSize * 1.6f;

/// Covers are named by their top, right, bottom and left edges: f(lat), k(nob) or s(ocket).
std::string CoverOf(int row, int column) {
    // Pieces that share an edge differ by one in row + column, so a knob always meets a socket.
    // Piece (0, 0) is even and gets "puzzle/cover_fksf", with a knob on its right. Its neighbour
    // (0, 1) is odd and has a socket on its left.
    const bool knobsAcross = (row + column) % 2 == 0;
    const auto edge = [](bool isOuter, bool isKnob) { return isOuter ? 'f' : (isKnob ? 'k' : 's'); };
    constexpr int kLast = Board::BOARD_SIZE - 1;
    // Starting from a std::string makes each + append a character. On the bare literal, + would
    // move a pointer instead.
    return std::string("puzzle/cover_") + edge(row == 0, !knobsAcross) + edge(column == kLast, knobsAcross) +
           edge(row == kLast, !knobsAcross) + edge(column == 0, knobsAcross);
}

TavrosiPuzzleBoardItem& AddPiece(Node& pieces, int index) {
    const auto [row, column] = PuzzlePiece::GetRowColFromIndex(index);
    // Columns run along x and rows along y, and the half step leads to the middle of the cell. Row
    // 1, column 2 gives (2.5, 1.5) * 144 = (360, 216) from the top left.
    const Vec2 centre = (Vec2{column, row} + 0.5f) * kPieceSize;
    auto& item =
        Group(pieces, "Piece", TopLeft(centre.x, centre.y, kPieceSize)).Add<TavrosiPuzzleBoardItem>();
    // The cover is 230.4 wide on a cell of 144, so it reaches 43.2 over each neighbour, where its
    // knobs fill their sockets.
    item.m_frameImage = Picture(item, "Cover", CoverOf(row, column), At(0, 0, kCoverSize));
    item.m_numberText = Label(item, "CountText", {}, Heading(30).OneLine(), BottomRight(26, 20, 48, 40));
    return item;
}

TavrosiGotPuzzleGlowEffect& AddPieceGlow(Node& board) {
    auto& glow = Group(board, "NewPiece", At(0, 0)).Add<TavrosiGotPuzzleGlowEffect>();
    glow.m_image = Picture(glow, "kit/rays", At(0, 0, 460));
    glow.m_image->color = palette::kPaleGold;
    // Stands out 22 beyond the cell on each side, as a rim around the piece.
    glow.m_frameGlow = Picture(glow, "kit/highlight", At(0, 0, kPieceSize + 44));
    return glow;
}

void AddBoard(TavrosiGetPuzzlePage& page) {
    Node& frame = Picture(page, "Frame", "puzzle/frame", At(0, 12, kBoardSize + 96)).Owner();
    auto& board = Picture(frame, "Board", "puzzle/picture", At(0, 0, kBoardSize)).Owner().Add<Board>();
    // Pieces are added in index order, so `m_nodes[i]` is the piece whose row and column
    // GetRowColFromIndex(i) gives.
    for (int index = 0; index < Board::BOARD_LENGTH; ++index)
        board.m_nodes.emplace_back(AddPiece(board.Owner(), index));
    page.m_boardHandler = board;
    page.m_glowEffect = AddPieceGlow(frame);

    const MeterParts meter = Meter(frame, "Pieces", Bottom(0, 6, 520, 64), MeterTone::Gold);
    Picture(meter, "menu/puzzle", Left(-6, 4, 96));
    page.m_piecesMeter = meter.fill;
    page.m_piecesText = meter.label;
}

Words PayoutTerms(float payout) {
    // The figures come from the prize table's entry for this payout and from its shared limits, so
    // the text follows the rules when they change. count() passes a bare number, so the unit in
    // the localised format must be that of the table's durations.
    const PrizeTable& table = PrizeTable::I();
    return Verbatim(Localised("MENU_PUZZLE_TERMS_FORMAT", table.ForBalance(payout).GetText(),
                              table.PROCESSING_VIDEOS, table.PROCESSING_TIME.count(),
                              table.TRANSFER_TIME.count()));
}

void AddPayoutCard(TavrosiGetPuzzlePage& page) {
    Node& card = Card(page, "Payout", At(0, 626, 1000, 250), CardTone::Gold);
    Picture(card, "popups/pearl_pile", TopLeft(112, 82, 170, 150));
    Label(card, "MENU_PUZZLE_GOAL_TEXT", Body(34).Left(), TopLeft(420, 44, 420, 48));
    page.m_payoutText =
        WithSymbolOf(Currency::Pearl,
                     Label(card, "PayoutText", {}, Heading(70).Left().OneLine(), TopLeft(420, 108, 420, 92)));
    // The terms are worked out once, here, so `PAYOUT` must be set before the card is laid out.
    Label(card, "Terms", PayoutTerms(page.PAYOUT), Body(30), BottomBand(64, 78, 24));
    // Locked as a redeem button is while the balance falls short, until the board is full.
    const auto withdraw = TextButton(card, "WithDrawNowButton", "MENU_PUZZLE_COLLECT_TEXT", Hue::Gold,
                                     TopRight(190, 84, 320, 116));
    page.m_withDrawBehaviour = withdraw.node.Add<PPBarBehaviour>();
    page.m_withDrawLock = ShortMark(withdraw.face);
}

/// The two ways to a piece, and the odds of the first.
Node& PieceOffers(TavrosiGetPuzzlePage& page) {
    // Both cards and the odds share one parent, so the page can swap all of them for the notice of
    // completion at once.
    Node& offers = Group(page, "Offers");
    Node& videos = Card(offers, "Videos", At(-255, -668, 490, 290));
    page.m_adsDescText = Label(videos, "VideosText", {}, Body(33), TopBand(74, 110, 20));
    // Only the label is kept, as the button's text is its progress and starts empty.
    page.m_adsProgressText = VideoButton(videos, "PPRedeemWatchButton", {}, Bottom(0, 92, 400, 124)).label;

    Node& coins = Card(offers, "Coins", At(255, -668, 490, 290));
    Label(coins, "MENU_PUZZLE_BUY_TEXT", Body(33), TopBand(74, 110, 20));
    const auto buy =
        TextButton(coins, "PuzzlePieceButton", Verbatim(CoinFormats::MoneyFormatNoCol(page.PIECE_PRICE)),
                   Hue::Gold, Bottom(0, 92, 400, 124), "icons/coin");
    page.m_pieceLock = ShortMark(buy.face);

    // The odds are built from the same constants as the board's, so the text cannot drift from
    // them. The chance is rounded to a whole percentage: 0.125 would read as 13.
    const std::string odds =
        Localised("MENU_PUZZLE_ODDS_FORMAT", Board::MIN_REPEAT_COUNT + 1,
                  std::lround(Board::kNewPieceChance * 100), TavrosiGetPuzzlePage::ADS_PER_PUZZLE);
    Label(offers, "Odds", Verbatim(odds), Note(30), At(0, -858, 1000, 80));
    return offers;
}

Node& CompleteNotice(Parent page) {
    // Covers nearly the same area as the two offer cards, so the notice and the offers are
    // alternatives and should not show together.
    Node& card = Card(page, "Complete", At(0, -688, 1000, 290), CardTone::Purple);
    Picture(card, "kit/tick", At(0, 44, 130));
    Label(card, "MENU_PUZZLE_COMPLETE_TEXT", Heading(44), BottomBand(76, 64, 20));
    return card;
}

void AddBoardPage(Node& pages) {
    auto& page = Page<TavrosiGetPuzzlePage>(pages, Backing::Backdrop);
    // Both values must be read before the cards are laid out, as the price and the terms become
    // fixed text there. at() throws on a missing key, so a gap in the tuning data shows up at
    // once.
    page.PIECE_PRICE = Tuning("puzzle").at("PIECE_PRICE");
    page.PAYOUT = Tuning("puzzle").at("PAYOUT");
    AddPayoutCard(page);
    page.m_pieceOffers = PieceOffers(page);
    page.m_completeNotice = CompleteNotice(page);
    AddBoard(page);
    InGameOnlyNote(page, At(0, -924, 1000, 44));
    Header(page, "MENU_PUZZLE_TITLE");
}

void AddWalletPage(Node& pages) {
    auto& page = Page<TavrosiPuzzleRedeemPage>(pages);
    // Has to come first, because the trophy is attached to `m_withdrawHandler`.
    AddWithdrawView(page, Wallet::Puzzle, "MENU_PUZZLE_WALLET_TITLE");
    // The board pays once, which leaves room for the finished picture beneath its one withdrawal.
    Node& trophy = Picture(*page.m_withdrawHandler, "Trophy", "puzzle/frame", Bottom(0, 302, 440)).Owner();
    // The inset of 22 leaves the frame's border visible, with 440 - 44 = 396 for the picture.
    Picture(trophy, "puzzle/picture", Fill(22));
    AddRequestDialog(page);
}

/// The top bar hides beneath this page, so the page has a puzzle button of its own to fly the piece to.
/// It leaves the village undimmed: the toast and the piece are all it has to show.
void AddAnnouncementPage(Node& pages) {
    auto& page = Page<TavrosiCollectPuzzlePage>(pages, Backing::Clear);
    Node& column = SideColumn(page, Side::Right);
    // An empty group takes the first place of the column, so that the target falls in the second,
    // level with the top bar's own puzzle button.
    Group(column, "Gap");
    Node& button = AddPuzzleButton(Group(column, "Target"));
    // The flight is a sibling of the button and not its child, so it shares the target's origin
    // but does not scale when the button pops.
    auto& flight = Group(*button.Parent(), "Flight", At(0, 0)).Add<PuzzleCollectHandler>();
    Node& piece = Group(flight, "Piece", At(0, 0));
    Glow(piece, At(0, 0, 560));
    Picture(piece, "menu/puzzle", At(0, 0, 260));
    flight.m_starObj = piece;
    flight.m_scaleHelper = PopIn(piece);
    flight.m_buttonScaleHelper = PopIn(button);
    page.m_puzzleCollectHandler = flight;
}

}  // namespace

Node& AddPuzzleButton(Node& column) {
    return SideButton(column, "PuzzleExchangeButton", "menu/puzzle", "MENU_PUZZLE_BUTTON_TEXT").node;
}

void AddPuzzlePages(Node& pages) {
    AddBoardPage(pages);
    AddWalletPage(pages);
    AddAnnouncementPage(pages);
}

}  // namespace vidovaro::content
