/*
 * Checks by repeated draws how often the puzzle board gives a piece that is already held, and that
 * damaged stored counts still let a piece unlock. The tests set the unlock counts directly and
 * then read what the board makes of them.
 */
#include "prizes/puzzle/puzzle_board.h"

#include <limits>

#include "engine/core/prefs.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "support/engine_test.h"

namespace vidovaro::test {
namespace {

using Board = TavrosiPuzzleBoardHandler;
using PuzzleBoard = EngineTest;

double ShareOfNewPieces(int held, bool guaranteedNew) {
    constexpr int kDraws = 1000;
    for (int index = 0; index < Board::BOARD_LENGTH; ++index) {
        const auto [row, column] = PuzzlePiece::GetRowColFromIndex(index);
        PuzzlePiece::SetUnlockCount(row, column, index < held ? 1 : 0);
    }
    int fresh = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int index = Board::UnlockRandomNode(guaranteedNew);
        if (index < held) continue;
        ++fresh;
        const auto [row, column] = PuzzlePiece::GetRowColFromIndex(index);
        // Locks the new piece again, so that each draw meets the same `held` pieces and the share
        // describes one fixed board.
        PuzzlePiece::SetUnlockCount(row, column, 0);
    }
    return static_cast<double>(fresh) / kDraws;
}

TEST_F(PuzzleBoard, PiecesRepeatOnlyFromTheTwentyFirstOnAndNeverWhenBought) {
    EXPECT_EQ(ShareOfNewPieces(20, false), 1);
    // With 1000 draws at 0.65 the share has a standard deviation of about 0.015, so the tolerance
    // spans about three of them.
    EXPECT_NEAR(ShareOfNewPieces(21, false), 0.65, 0.05);
    EXPECT_NEAR(ShareOfNewPieces(35, false), 0.65, 0.05);
    EXPECT_EQ(ShareOfNewPieces(35, true), 1);
    EXPECT_EQ(ShareOfNewPieces(36, true), 0);
}

TEST_F(PuzzleBoard, DamagedCountsNeitherOverflowNorKeepAPieceLocked) {
    // The keys name row and column of a board six wide: index 1 is 0x1, 6 is 1x0 and 35 is 5x5.
    Prefs::SetInt("XMAS_TREE_BOARD_1102_NODE_0x1", std::numeric_limits<int>::max());
    Prefs::SetInt("XMAS_TREE_BOARD_1102_NODE_1x0", -7);
    Prefs::SetString("XMAS_TREE_BOARD_1102_NODE_5x5", "many");
    for (const int index : {1, 6, 35}) PuzzlePiece::Unlock(index);
    EXPECT_EQ(Board::GetUnlockedList(), (std::vector{1, 6, 35}));

    // A negative count is taken as zero, so the first increase gives 1 and not -99.
    Prefs::SetInt(TavrosiGetPuzzlePage::ADS_COUNT, -100);
    EXPECT_EQ(TavrosiGetPuzzlePage::IncreaseAdsCount(), 1);
}

}  // namespace
}  // namespace vidovaro::test
