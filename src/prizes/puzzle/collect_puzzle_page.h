#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class PuzzleCollectHandler;

/// Announces a piece that videos earned away from the puzzle page, and flies it to the puzzle's button.
class TavrosiCollectPuzzlePage : public TavrosiUIPage {
public:
    Handle<PuzzleCollectHandler> m_puzzleCollectHandler;

    /// When enough videos are counted and no tutorial shows: trades them for a piece, and answers true.
    /// A full board has no use for one, so its videos lapse unannounced.
    static bool Check();
    /// Grants a piece at once, and shows it as soon as no other prize page is open.
    void ShowGetPuzzle();
    bool ShouldHide() { return m_helper.ShouldHide(); }

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine OnGetPuzzle();
};

}  // namespace vidovaro
