#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/graphics/scene_painter.h"
#include "engine/scene/node.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "playtest/headless_game.h"
#include "playtest/inspector.h"
#include "playtest/path.h"
#include "prizes/mall/mall_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "support/temp_folder.h"

namespace vidovaro {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr int kOpeningFrames = playtest::HeadlessGame::kFramesPerSecond / 2;
constexpr std::string_view kSpinButton = "UISlotMachine/SpinButton";
/// What a new player is asked before the slot machine is free, in order of preference.
constexpr std::string_view kAnswers[] = {"CloseVideoButton", "UIPPAdd/CollectButton",
                                         "NoThanksButton",   "UIOverlay/OkButton",
                                         "ExitButton",       "CloseButton"};

struct PageAndButton {
    std::string_view page;
    std::string_view button;
};

void PrintTo(const PageAndButton& each, std::ostream* out) {
    *out << each.page;
}

/// The lottery is left out: the prizes on its ticket pop in to more than 1.4 times their size, which takes
/// glyphs of twice it for a frame or two, as every text so enlarged does.
constexpr PageAndButton kPages[] = {
    {"TavrosiRedeemCashPage", "UIHud/PearlButton"},         {"TavrosiOLMall", "UIHud/AMOutletButton"},
    {"TavrosiGetPuzzlePage", "UIHud/PuzzleExchangeButton"}, {"UIDailyQuest", "UIOverlay/DailyQuestButton"},
    {"UIOverviewMap", "UIOverlay/MapOverviewButton"},
};

Node* ReachableButton(std::string_view path) {
    for (Node* button : playtest::ReachableButtons()) {
        if (playtest::PathMatches(path, playtest::PathOf(*button))) return button;
    }
    return nullptr;
}

bool IsPageOpen(std::string_view page) {
    return std::ranges::count(playtest::EnabledPages(), page) > 0;
}

/// A new player's game, painted in every frame as in a window, though into nothing. After each paint the
/// rasterising threads finish what they have, so that the game reaches each moment in the same frame however
/// fast they run: the page's button is tapped at the same instant of the game in every run.
class PreparedPage : public testing::TestWithParam<PageAndButton> {
protected:
    PreparedPage() {
        m_game.ObserveFrames([](const auto& /*cost*/) {
            Engine::Current().Paint();
            ScenePainter::Current()->WaitForThreads();
        });
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        for (const double limit = Time::Elapsed() + kPatienceSeconds; !condition(); m_game.Step()) {
            if (Time::Elapsed() > limit) return false;
        }
        return true;
    }

    /// Answers what the game asks until the slot machine is free.
    [[nodiscard]] bool ReturnToMachine() {
        return RunUntil([this] {
            if (!IsSlotMachinePaused() && ReachableButton(kSpinButton)) return true;
            for (const std::string_view answer : kAnswers) {
                if (const Node* button = ReachableButton(answer)) {
                    Tap(*button);
                    break;
                }
            }
            return false;
        });
    }

    void Tap(const Node& button) { m_game.Tap(playtest::CentreOf(button)); }

    static int MadeOnTheSpot() { return ScenePainter::Current()->GlyphsMadeOnTheSpot(); }

    test::TempFolder m_folder;
    playtest::HeadlessGame m_game{
        {.launch = {.dataFolder = m_folder / "data", .seed = 1, .windowSize = {720, 1280}},
         .discardsDrawing = true}};
};

TEST_P(PreparedPage, OpensWithoutMakingAGlyphOnTheSpot) {
    const auto& [page, button] = GetParam();
    // The tutorial would let no press through but the one that it points at.
    TavrosiGameUserData::SetTUTPPShown();
    ASSERT_TRUE(RunUntil([] { return TavrosiPPCardHandler::IsPPEnabled() && SlotMachine::I; }));
    // Until it is open, its button announces it.
    TavrosiOLMall::Open();
    ASSERT_TRUE(ReturnToMachine());
    // The page's button is in reach, so the page has been prepared, or is on its way.
    ASSERT_TRUE(RunUntil([button] { return ReachableButton(button) != nullptr; })) << button;
    m_game.Wait(1);
    ASSERT_TRUE(RunUntil([] { return !ScenePainter::Current()->IsPreparing(); }));

    const int before = MadeOnTheSpot();
    Tap(*ReachableButton(button));
    ASSERT_TRUE(IsPageOpen(page)) << fmt::format("{}", fmt::join(playtest::EnabledPages(), ", "));
    for (int frame = 1; frame < kOpeningFrames; ++frame) m_game.Step();
    EXPECT_TRUE(IsPageOpen(page));
    EXPECT_EQ(MadeOnTheSpot(), before) << page;
}

INSTANTIATE_TEST_SUITE_P(Each, PreparedPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageAndButton>& info) {
                             return std::string(info.param.page);
                         });

}  // namespace
}  // namespace vidovaro
