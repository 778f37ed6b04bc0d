/*
 * Checks on the launched game that the two lock images of the puzzle page follow the player's
 * state: one the number of pieces held, the other the coins. The state is changed beneath the open
 * page, and a frame is run before each look at a lock.
 */
#include "engine/ui/button.h"
#include "framework/feedback/popup_text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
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
    // 35 and 36 are the two sides of the limit: one missing piece still shows the lock.
    for (const int pieces : {0, 1, 35, 36}) {
        Hold(pieces);
        page.UpdateStatus();
        RunFrames(1);
        EXPECT_EQ(page.m_withDrawLock->IsActiveInScene(), pieces < 36) << pieces;
    }
}

TEST_F(PuzzlePage, TheExtraPieceLooksLockedWhileTheCoinsFallShortAndIsThenNotSold) {
    auto& page = *FindPage<TavrosiGetPuzzlePage>();
    page.Enable(true);
    Hold(0);
    const auto lockShows = [&](int coins) {
        // Empties the balance first, so that the player holds exactly `coins` whatever the call
        // before left.
        TavrosiGameUserData::RemoveCoins(TavrosiGameUserData::GetCoins());
        TavrosiGameUserData::AddCoins(coins);
        RunFrames(1);
        return page.m_pieceLock->IsActiveInScene();
    };
    EXPECT_TRUE(lockShows(0));
    EXPECT_TRUE(lockShows(page.PIECE_PRICE - 1));
    EXPECT_FALSE(lockShows(page.PIECE_PRICE));
    EXPECT_FALSE(lockShows(page.PIECE_PRICE * 3));

    EXPECT_TRUE(lockShows(page.PIECE_PRICE - 1));
    // Calls the click handler itself, so the refusal is shown to come from the page: no coin is
    // taken, no piece is given and a toast appears.
    page.Owner().FindDescendant("PuzzlePieceButton")->Get<Button>()->onClick();
    RunFrames(1);
    EXPECT_EQ(TavrosiGameUserData::GetCoins(), page.PIECE_PRICE - 1);
    EXPECT_EQ(TavrosiPuzzleBoardHandler::GetUnlockedCount(), 0);
    EXPECT_TRUE(UIPopUp::I().IsShowing());
}

}  // namespace
}  // namespace vidovaro::test
