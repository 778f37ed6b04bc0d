#include "framework/pages/all_ui_handler.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/puzzle_board.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

class PuzzlePage : public GameTest {
protected:
    void SetUp() override { Launch(Prizes::On); }

    static void Hold(int pieces) {
        for (int index = 0; index < TavrosiPuzzleBoardHandler::BOARD_LENGTH; ++index) {
            const auto [row, column] = PuzzlePiece::GetRowColFromIndex(index);
            PuzzlePiece::SetUnlockCount(row, column, index < pieces ? 1 : 0);
        }
    }
};

TEST_F(PuzzlePage, TheWithdrawButtonLooksLockedUntilTheLastPieceIsIn) {
    auto& page = *FindPage<TavrosiGetPuzzlePage>();
    page.Enable(true);
    for (const int pieces : {0, 1, 35, 36}) {
        Hold(pieces);
        page.UpdateStatus();
        RunFrames(1);
        EXPECT_EQ(page.m_withDrawLock->IsActiveInScene(), pieces < 36) << pieces;
    }
}

}  // namespace
}  // namespace vidovaro::test
