// Every page, with a popup opened over it: the back key changes only the page on top, and a way back to the
// reels remains, which the monkey then has to find with taps, strokes and the back key alone.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "framework/pages/all_ui_handler.h"
#include "game/video/base_game_manager.h"
#include "game/video/game_manager.h"
#include "game/village/vidovaro_game_manager.h"
#include "monkey/monkey.h"
#include "monkey/scripted_game.h"
#include "playtest/inspector.h"
#include "prizes/chests/ui_buy_pp.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/puzzle/collect_puzzle_page.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "support/temp_folder.h"

namespace vidovaro::test {
namespace {

using Game = monkey::ScriptedGame;

// What lies beneath when a cover opens. The test waits until `open` has brought `page` to the top,
// so the name must be the one that EnabledPages gives.
struct Place {
    const char* name;
    /// The class of the page that it opens.
    const char* page;
    std::function<void(Game&)> open;
    /// The page closes by itself when it has played.
    bool isPassing = false;
};

struct Cover {
    const char* name;
    const char* page;
    std::function<void(Game&)> open;
};

// Captures only the pointer, so `page` must outlive the returned function, as a string literal
// does.
std::function<void(Game&)> Opening(const char* page) {
    return [page](Game& game) { game.Do("open {0}", page); };
}

// The last test of this file picks entry 2 by its index, so a new place belongs further down.
std::vector<Place> Places() {
    return {
        {"Prizes", "TavrosiRedeemCashPage",
         [](Game&) { TavrosiRedeemCashPage::OpenWallet(Currency::Pearl); }},
        {"PearlShop", "UIBuyPP",
         [](Game&) { TavrosiAllUIHandler::I->GotoMenu(typeid(UIBuyPP), false, false); }},
        {"PrizesFromThePearlShop", "TavrosiRedeemCashPage",
         [](Game& game) {
             TavrosiAllUIHandler::I->GotoMenu(typeid(UIBuyPP), false, false);
             game.Do("wait 1");
             game.Do("tap UIBuyPP/PearlButton");
         }},
        {"Mall", "TavrosiOLMall", Opening("TavrosiOLMall")},
        {"Lottery", "TavrosiLottPage", Opening("TavrosiLottPage")},
        {"Puzzle", "TavrosiGetPuzzlePage", Opening("TavrosiGetPuzzlePage")},
        {"PuzzlePrize", "TavrosiPuzzleRedeemPage", Opening("TavrosiPuzzleRedeemPage")},
        {"PuzzlePiece", "TavrosiCollectPuzzlePage",
         [](Game&) { FindPage<TavrosiCollectPuzzlePage>()->ShowGetPuzzle(); }, true},
        {"Quests", "UIDailyQuest", Opening("UIDailyQuest")},
        {"Map", "UIOverviewMap", Opening("UIOverviewMap")},
        {"Upgrade", "UIUpgrade", Opening("UIUpgrade")},
        {"Attack", "UIAttack", [](Game&) { VidovaroGameManager::I->GotoAttack(-1); }},
        {"Raid", "UIRaid", [](Game&) { VidovaroGameManager::I->GotoRaid(); }},
    };
}

// Entry 0 is also picked by its index and must remain the reward popup.
std::vector<Cover> Covers() {
    return {
        {"RewardPopup", "UIPPAdd",
         [](Game&) { FindPage<UIPPAdd>()->InternalShowPPUIForTest("SpinPP", 150); }},
        {"Video", "UISampleVideo",
         [](Game&) {
             TavrosiGameManager::I->ShowVideoAds(TavrosiGameManager::VideoPlace::GetStars, [](bool) {});
         }},
        {"RatePopup", "TavrosiRatePopup", Opening("TavrosiRatePopup")},
    };
}

struct Case {
    Place place;
    Cover cover;
};

// Pairs every place with every cover: 13 places and 3 covers make 39 tests.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Place& place : Places()) {
        for (const Cover& cover : Covers()) cases.push_back({place, cover});
    }
    return cases;
}

void PrintTo(const Case& pages, std::ostream* out) {
    *out << pages.place.name << " under " << pages.cover.name;
}

// Joins the names without spaces, which a test name may not hold: the map under the video becomes
// MapUnderVideo. The text of PrintTo is for messages only.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.place.name) + "Under" + info.param.cover.name;
}

class WayBackGame : public testing::Test {
protected:
    // A failed ASSERT_TRUE leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenAndWait(const std::function<void(Game&)>& open, const char* page) {
        open(m_game);
        ASSERT_TRUE(WaitFor([&] { return IsOnTop(page); }, 30)) << m_game.Describe();
        m_game.Do("wait 1");
    }

    /// Waits, as a player would, for what the game does; false when it has not happened in `seconds`.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        // The limit is in the game's seconds. The condition is tried before the clock, so one that
        // already holds costs no wait, and one that comes true in the very step that passes the
        // limit still counts.
        for (const double end = m_game.Seconds() + seconds; !done(); m_game.Do("wait 0.1")) {
            if (m_game.Seconds() > end) return false;
        }
        return true;
    }

    // The enabled pages are listed from the top down. With none enabled, the answer is false.
    static bool IsOnTop(const char* page) {
        const std::vector<std::string> pages = playtest::EnabledPages();
        return !pages.empty() && pages.front() == page;
    }

    TempFolder m_folder;
    std::ostringstream m_script;
    Game m_game{{.launch = {.dataFolder = m_folder.Path(), .seed = 2, .windowSize = {540, 960}}}, m_script};
    monkey::Monkey m_monkey{m_game, 2};
};

// The parameter is added here and not in the base, so that a plain TEST_F can use the base too.
class WayBack : public WayBackGame, public testing::WithParamInterface<Case> {};

TEST_P(WayBack, TheBackKeyChangesOnlyThePageOnTopAndTheReelsStayWithinReach) {
    const auto& [place, cover] = GetParam();
    m_monkey.Endow();
    ASSERT_TRUE(WaitFor([] { return TavrosiPPCardHandler::IsPPEnabled() && IsVideoLoaded(); }, 30));
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(place.open, place.page));
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(cover.open, cover.page));

    // The cover is on top, so the list without its first entry is what the back key must leave
    // alone.
    std::vector<std::string> beneath = playtest::EnabledPages();
    beneath.erase(beneath.begin());
    m_game.Do("back");
    m_game.Do("wait 1");
    std::vector<std::string> after = playtest::EnabledPages();
    // A passing page may close by itself during the wait, which says nothing about the back key,
    // so it is taken out of both lists.
    if (place.isPassing) std::erase(after, std::string(place.page));
    // The cover may have closed or stayed, and either is accepted. For the map under the reward
    // popup, `after` must still hold UIOverviewMap and the pages below it in the same order. A
    // back key that closed the map too would leave it out, and the comparison would fail.
    std::erase(after, std::string(cover.page));
    if (place.isPassing) std::erase(beneath, std::string(place.page));
    EXPECT_EQ(after, beneath);

    EXPECT_TRUE(m_monkey.SpinAgain()) << m_game.Describe() << '\n' << m_script.str();
    EXPECT_EQ(m_game.TakeErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, WayBack, testing::ValuesIn(Cases()), NameOf);

// Goes from the pearl shop to the prizes page with a tap, then opens the reward popup over them.
// Leaving the prizes page must not lift the shop above the popup. Only after the popup is declined
// may the shop come to the top, where its own button has to close it.
TEST_F(WayBackGame, AShopReopenedUnderTheRewardPopupThatItWaitsForStaysBeneathIt) {
    ASSERT_TRUE(WaitFor([] { return TavrosiPPCardHandler::IsPPEnabled(); }, 30));
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(Places()[2].open, "TavrosiRedeemCashPage"));
    ASSERT_NO_FATAL_FAILURE(OpenAndWait(Covers()[0].open, "UIPPAdd"));
    // As the prizes page does when it is left.
    TavrosiAllUIHandler::I->PopMenu();
    m_game.Do("wait 1");
    EXPECT_TRUE(IsOnTop("UIPPAdd")) << m_game.Describe();
    m_game.Do("tap UIPPAdd/NoThanksButton");
    EXPECT_TRUE(WaitFor([] { return IsOnTop("UIBuyPP"); }, 10)) << m_game.Describe();
    m_game.Do("tap UIBuyPP/BackButton");
    EXPECT_TRUE(WaitFor([] { return !IsPageEnabled<UIBuyPP>(); }, 10)) << m_game.Describe();
}

}  // namespace
}  // namespace vidovaro::test
