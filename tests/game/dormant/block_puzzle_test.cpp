/*
 * Exercises the pieces of a block puzzle one by one, from name ordering and level data to
 * displays, layout, rewards and small utilities. Scenes are built by hand: the parts a component
 * needs are assigned to its fields, then frames or seconds are run and the result is read back.
 * Waits within a test add up, so a changed wait shifts the checks that follow it.
 */
#include <set>

#include "engine/core/prefs.h"
#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "framework/effects/combine_effect.h"
#include "framework/maths/helper.h"
#include "game/dormant/block_puzzle/board_layout.h"
#include "game/dormant/block_puzzle/combo.h"
#include "game/dormant/block_puzzle/daily_reward_controller.h"
#include "game/dormant/block_puzzle/hammer_handler.h"
#include "game/dormant/block_puzzle/level_data.h"
#include "game/dormant/block_puzzle/level_select.h"
#include "game/dormant/block_puzzle/natural_order.h"
#include "game/dormant/block_puzzle/scene_parts.h"
#include "game/dormant/block_puzzle/score_widgets.h"
#include "game/dormant/block_puzzle/ui_diamond.h"
#include "game/dormant/block_puzzle/utilities.h"
#include "game/dormant/level_user_data.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace std::chrono_literals;
namespace Record = TavrosiGameUserData;

TEST(NaturalOrder, ComparesNumbersByValueHoweverLongAndWordsAlphabetically) {
    using AlphanumComparatorFast::Compare;
    // Digits compare as numbers of any length: 010 falls between 9 and 11, 4294967297 would wrap
    // to 1 in 32 bits, and forty nines stay below a one with forty zeros. Letters are ordered
    // without regard to case first, then the small letter goes before the capital.
    const std::vector<std::string> ascending{"",
                                             "2",
                                             "10",
                                             "apple",
                                             "Apple",
                                             "banana",
                                             "Level9",
                                             "Level010",
                                             "Level11",
                                             "Level11b",
                                             "Level4294967297",
                                             "Level" + std::string(40, '9'),
                                             "Level1" + std::string(40, '0')};
    // Pairs are compared both ways, not just as neighbours, because sorting needs an order without
    // cycles.
    for (auto first = ascending.begin(); first != ascending.end(); ++first) {
        EXPECT_EQ(Compare(*first, *first), 0);
        for (auto later = first + 1; later != ascending.end(); ++later) {
            EXPECT_LT(Compare(*first, *later), 0) << *first << " " << *later;
            EXPECT_GT(Compare(*later, *first), 0) << *first << " " << *later;
        }
    }
    // When one text begins the other, the result is the difference in length, 2 - 5; a missing
    // text compares equal even to a present one.
    EXPECT_EQ(Compare("a1", "a1bcd"), -3);
    EXPECT_EQ(Compare(std::nullopt, "a"), 0);
}

TEST(LevelData, ReadsCellsNamesAndShapes) {
    LevelEntity level;
    level.GRID = {4, 0};
    EXPECT_EQ(level.GetNumber(0, 9), 4);
    // Outside the grid, and for a cell holding 0 such as index 1, the caller's fallback comes
    // back.
    for (const int index : {-1, 1, 2}) EXPECT_EQ(level.GetNumber(index, 9), 9);
    level.name = "Level12";
    EXPECT_EQ(level.GetIDFromName(), 12);
    level.name = "Block12";
    EXPECT_FALSE(level.GetIDFromName());

    using Config::BlockType;
    EXPECT_EQ(GetArrayBlockFromType(BlockType::Flat2), (Config::ShapeGrid{{1}, {1}}));
    EXPECT_EQ(GetArrayBlockFromType(BlockType::Block2x3), (Config::ShapeGrid{{1, 1, 1}, {1, 1, 1}}));
    for (const int type : {-1, 12}) EXPECT_FALSE(GetArrayBlockFromType(BlockType{type}));
}

class BlockPuzzle : public test::EngineTest {
protected:
    static Text& NewText(Node& parent) { return parent.AddChild("Text").Add<Text>(); }
};

TEST_F(BlockPuzzle, TheHammerFollowsThePointerUntilItStrikesAndThenLeaves) {
    auto& hammer = NewNode().Add<HammerHandler>();
    hammer.m_holder = hammer.Owner().AddChild("Holder");
    hammer.m_hammerHolder = hammer.m_holder->AddChild("Hammer");
    hammer.m_hammerTarget = hammer.m_holder->AddChild("Target");
    hammer.m_hammerEffect = hammer.m_holder->AddChild("Effect").Add<CombineEffect>();
    hammer.ShowHammer();
    PointerMove({200, -300});
    EXPECT_TRUE(hammer.IsActived());

    hammer.Activate();
    // Once activated the hammer keeps the target it had, so this move must not draw it away.
    PointerMove({0, 0});
    RunSeconds(0.72);
    EXPECT_LT(glm::distance(hammer.GetTargetPos(), Vec2{200, -300}), 1);
    EXPECT_LT(hammer.m_hammerHolder->Tilt(), -80);
    // The strike is over by 1.02 seconds while the hammer still shows; by 1.32 it is gone.
    RunSeconds(0.3);
    EXPECT_TRUE(hammer.IsShowing() && !hammer.IsHitting());
    RunSeconds(0.3);
    EXPECT_FALSE(hammer.IsShowing());
}

TEST_F(BlockPuzzle, AComboShowsItsOwnTextOrTheLastUntilThatHasFaded) {
    auto& combos = *Build([](Node& node) {
                        auto& handler = node.Add<ComboHandler>();
                        handler.m_comboEffect = node.AddChild("Effect").Add<CombineEffect>();
                        for (const int id : {1, 2}) {
                            auto& text = node.AddChild("Praise").Add<ComboText>();
                            text.m_comboID = id;
                            text.m_canvasGroup = text.Owner().Add<CanvasGroup>();
                            handler.m_texts.emplace_back(text);
                        }
                    }).Get<ComboHandler>();
    EXPECT_FALSE(combos.ShowCombo(0));
    // No text has the id 7, so the last one, with id 2, stands in. It is asked for while the first
    // still shows and must replace it.
    for (const int combo : {1, 7}) {
        EXPECT_TRUE(combos.ShowCombo(combo));
        RunSeconds(1);
        EXPECT_TRUE(combos.IsShowing());
        EXPECT_EQ(combos.m_texts[0]->Owner().IsActive(), combo == 1);
        EXPECT_EQ(combos.m_texts[1]->Owner().IsActive(), combo == 7);
    }
    RunSeconds(0.3);
    EXPECT_FALSE(combos.IsShowing());
}

TEST_F(BlockPuzzle, TheScoreJumpsAtFirstThenCountsUpAndFallsAtOnce) {
    auto& score = NewNode().Add<ScoreText>();
    score.m_text = NewText(score.Owner());
    const auto showAfter = [&](int stored, int frames) {
        Record::CurrScore.Set(stored);
        RunFrames(frames);
        return score.m_text->GetText();
    };
    EXPECT_EQ(showAfter(100, 1), "100");
    // Four frames cover 20 of the 100 points between the old score and the new, whereas the first
    // value appeared within a single frame.
    EXPECT_EQ(showAfter(200, 4), "120");
    // Small fixed steps would take far too long here; 400 frames must reach the largest int
    // exactly, without overflowing.
    EXPECT_EQ(showAfter(std::numeric_limits<int>::max(), 400), "2147483647");
    EXPECT_EQ(showAfter(5, 1), "5");
}

TEST_F(BlockPuzzle, ALevelBlockNumbersItsButtonsAndLocksThoseNotReached) {
    Record::LastLevel.Set(1);
    // Levels count from 0 in the records and from 1 on the buttons. With level 1 as the last
    // reached, the first two buttons are open and the third is locked.
    Record::SetLevelStars(0, 2);
    const Node& node = Build([](Node& root) {
        auto& block = root.Add<UILevelBlock>();
        block.m_id = 5;
        block.m_titleText = NewText(root);
        for (int level = 0; level < 3; ++level) {
            auto& button = root.AddChild("Level").Add<UILevelButton>();
            button.m_levelText = NewText(button.Owner());
            button.m_starText = NewText(button.Owner());
            button.m_lockIcon = button.Owner().AddChild("Lock");
        }
    });
    RunFrames();
    const auto buttons = node.GetAllInChildren<UILevelButton>();
    EXPECT_EQ(node.Get<UILevelBlock>()->m_titleText->GetText(), "FAIRY TALE");
    EXPECT_EQ(UILevelBlock::GetBlockTitle(12), "");
    EXPECT_EQ(buttons[0]->m_starText->GetText(), "<sprite=3><sprite=3>");
    EXPECT_EQ(buttons[1]->m_levelText->GetText(), "2");
    EXPECT_FALSE(buttons[1]->m_lockIcon->IsActive());
    EXPECT_TRUE(buttons[2]->m_lockIcon->IsActive());
}

TEST_F(BlockPuzzle, TheOlderIconArrivesFacingItsWayOutsideTheUI) {
    auto& icon = NewNode().AddChild("Icon").SetPosition({5000, 0}).Add<UIDiamond>();
    icon.Collect(3, 0);
    ASSERT_TRUE(RunUntil([&] { return icon.OnUpdate(); }, 3));
    EXPECT_NEAR(TavrosiHelper::GetNormalAngle(icon.Owner().Rotation()), 90, 5);
    EXPECT_EQ(icon.GetCoins(), 3);
}

TEST_F(BlockPuzzle, AnAutoGridFillsItsNodeByColumnsOrByRows) {
    auto& grid = NewNode().SetSize({340, 230}).Add<AutoGridLayout>();
    grid.m_spacing = {10, 10};
    grid.m_padding = Margins::All(10);
    for (int cell = 0; cell < 5; ++cell) grid.Owner().AddChild("Cell");
    const auto cellSize = [&](bool byColumns) {
        grid.m_IsColumn = byColumns;
        RunFrames();
        return grid.Owner().Child(4).Size();
    };
    grid.SetCol(3);
    // Five cells in 3 columns need 2 rows: the width is (340 - 20 padding - 20 spacing) / 3 = 100
    // and the height (230 - 20 - 10) / 2 = 100.
    EXPECT_EQ(cellSize(true), Vec2(100, 100));
    // Zero rows count as one, so the five cells lie side by side: (340 - 20 - 40) / 5 = 56 wide
    // and 230 - 20 = 210 high.
    grid.SetRow(0);
    EXPECT_EQ(cellSize(false), Vec2(56, 210));
}

TEST_F(BlockPuzzle, TheDailyRewardReturnsAfterItsIntervalAndSurvivesGarbage) {
    auto& reward = NewNode().Add<DailyRewardController>();
    EXPECT_TRUE(reward.CanRewardNow());
    reward.ResetNextRewardTime();
    EXPECT_EQ(reward.TimeUntilReward(), 6h);
    EXPECT_FALSE(reward.CanRewardNow());
    // Text that is no number, the lowest 64-bit value and one far out of range count as a reward
    // already due, so a bad entry does not lock it for good.
    for (const char* garbage : {"soon", "-9223372036854775808", "1e300"}) {
        Prefs::SetString("BLOCK_NEXT_REWARD_TIME", garbage);
        EXPECT_TRUE(reward.CanRewardNow()) << garbage;
    }

    reward.maxRewardValue = 22;
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(reward.GetRandomReward());
    EXPECT_EQ(drawn, (std::set{20, 21, 22}));
}

TEST_F(BlockPuzzle, UtilitiesEscapeShuffleAndWaitInRealTime) {
    // The accented letter is two bytes in UTF-8 and each gets its own escape; the plus sign must
    // become %2B, since form decoding reads a bare one as a space.
    EXPECT_EQ(Utilities::EscapeURL("a b+c/\xC3\xA9-1"), "a%20b%2Bc%2F%C3%A9-1");

    const std::vector<int> indices = Utilities::GenerateShuffleIndices(20);
    // A fair shuffle of twenty comes out sorted once in 20! tries, so a failure here points to
    // missing shuffling rather than bad luck.
    EXPECT_FALSE(std::ranges::is_sorted(indices));
    EXPECT_EQ(std::set(indices.begin(), indices.end()).size(), 20u);
    EXPECT_TRUE(Utilities::GenerateShuffleIndices(-1).empty());

    // With game time stopped, real time has to end the wait. At 60 frames a second, 55 frames make
    // 0.92 seconds and 65 make 1.08.
    Time::SetScale(0);
    auto& host = NewNode().Add<PlayerController>();
    const TaskId wait = host.StartRoutine(Utilities::CRWaitForRealSeconds(1));
    RunFrames(55);
    EXPECT_TRUE(host.IsRoutineRunning(wait));
    RunFrames(10);
    EXPECT_FALSE(host.IsRoutineRunning(wait));
}

}  // namespace
}  // namespace vidovaro
