/*
 * Trades counted videos for a puzzle piece and plays its announcement. Check tests the conditions
 * and spends the videos, ShowGetPuzzle stores the piece, and the routine then waits its turn,
 * shows the toast, flies the star and dismisses the page.
 */
#include "prizes/puzzle/collect_puzzle_page.h"

#include "engine/core/screen.h"
#include "framework/feedback/popup_text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/page_lists.h"
#include "game/tutorial/tut_page.h"
#include "game/video/base_game_manager.h"
#include "prizes/puzzle/get_puzzle_page.h"
#include "prizes/puzzle/piece_effects.h"
#include "prizes/puzzle/puzzle_board.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/sign_in/ui_sign_am.h"

namespace vidovaro {
namespace {

constexpr float kToastSpeed = 1.5f;
/// As fractions of the screen.
constexpr Vec2 kPieceStart{0.5f, 0.45f};

}  // namespace

bool TavrosiCollectPuzzlePage::Check() {
    if (IsTutorialShowing() || !TavrosiPPCardHandler::IsPPEnabled() || !TavrosiGetPuzzlePage::IsPieceEarned())
        return false;
    auto* page = FindPage<TavrosiCollectPuzzlePage>();
    // Looked up before the count is reset, so that the videos are kept when there is no page to
    // show the piece.
    if (!page) return false;
    TavrosiGetPuzzlePage::ResetAdsCount();
    if (TavrosiPuzzleBoardHandler::IsAllPiecesUnlocked()) return false;
    page->ShowGetPuzzle();
    return true;
}

void TavrosiCollectPuzzlePage::OnCreate() {
    TavrosiUIPage::OnCreate();
    m_puzzleCollectHandler->ResetMe();
}

void TavrosiCollectPuzzlePage::OnStart() {
    m_helper.AddMenu(typeid(UISignAM));
    for (const PageType page : PageLists::HidingTheOverlay()) {
        // The page leaves itself out of the list, or it would be among the pages that it waits
        // for.
        if (page != typeid(TavrosiCollectPuzzlePage)) m_helper.AddMenu(page);
    }
}

void TavrosiCollectPuzzlePage::ShowGetPuzzle() {
    // Stored before any waiting, so the piece does not depend on the show finishing. It may repeat
    // one already owned.
    TavrosiPuzzleBoardHandler::UnlockRandomNode(false);
    Enable(true);
    // A second piece restarts the show instead of running two at once.
    StopAllRoutines();
    StartRoutine(OnGetPuzzle());
}

Routine TavrosiCollectPuzzlePage::OnGetPuzzle() {
    // At least a frame, so that the page has started.
    do {
        co_await NextFrame();
    } while (IsWaitingForVideo() || ShouldHide());

    AnnouncePiece(*this);
    UIPopUp::I().SetSpeedFactor(kToastSpeed);
    while (UIPopUp::I().IsShowing()) co_await NextFrame();

    m_puzzleCollectHandler->AddStar(Screen::Size() * kPieceStart, Vec2{1});
    co_await Seconds(0.2f);
    while (m_puzzleCollectHandler->IsShowing()) co_await NextFrame();
    co_await Seconds(0.35f);
    Dismiss();
}

void TavrosiCollectPuzzlePage::OnButtonClicked(Button& button) {
    if (!ShouldHide()) PassesTutorialGate(button);
}

}  // namespace vidovaro
